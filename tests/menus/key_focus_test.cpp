// The focus on the menus: the buttons a pointer could press, and Return presses them.
#include <gtest/gtest.h>

#include <string>

#include "data/saved_progress.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

std::string focused(TestGame& t) {
  const Entity* e = focus_target(t.game());
  return e ? std::string(kind_name(e->kind())) : "";
}

TEST(KeyFocus, TheMenuTheSettingsPanelAndTheMapAreReachedByKeys) {
  TestGame t;
  Scenario& s = t.scenario();
  ASSERT_TRUE(s.until_entities("scene", "menu_room"));
  s.frames(60);
  EXPECT_EQ(focused(t), "MainStartGame");
  ASSERT_TRUE(s.key("Down"));
  EXPECT_EQ(focused(t), "gotoLevelroom");
  // Tab goes round the menu's buttons in reading order, back to where it began.
  std::string seen;
  for (int i = 0; i < 12 && (i == 0 || focused(t) != "gotoLevelroom"); ++i) {
    ASSERT_TRUE(s.key("Tab"));
    seen += focused(t) + " ";
  }
  EXPECT_NE(seen.find("show_settings"), std::string::npos) << seen;
  while (focused(t) != "show_settings") ASSERT_TRUE(s.key("Tab"));
  ASSERT_TRUE(s.key("Return"));  // the settings panel drops; its buttons take the focus
  ASSERT_TRUE(s.until_entities("exists", "closesettings"));
  EXPECT_EQ(focused(t), "closesettings");
  // Up from Close: the focus switch, the game-service switch, then Tap to swap at the top.
  for (const char* kind : {"setting_switch", "achievments", "setting_switch"}) {
    ASSERT_TRUE(s.key("Up"));
    EXPECT_EQ(focused(t), kind);
  }
  ASSERT_TRUE(s.key("Space"));
  EXPECT_EQ(t.state().tap_to_swap, 0);  // and it is saved
  t.state().tap_to_swap = 1;
  load_game_settings(t.game());
  EXPECT_EQ(t.state().tap_to_swap, 0);
  EXPECT_EQ(t.state().pause_on_focus_loss, 1);
  ASSERT_TRUE(s.key("Escape"));
  ASSERT_TRUE(s.until_entities("gone", "showsettings_select"));
  while (focused(t) != "gotoLevelroom") ASSERT_TRUE(s.key("Tab"));
  ASSERT_TRUE(s.key("Return"));
  ASSERT_TRUE(s.until_entities("scene", "levelselectroom"));
  s.frames(5);
  EXPECT_EQ(focused(t), "level_button");  // the next level to play
  ASSERT_TRUE(s.key("Return"));
  ASSERT_TRUE(s.until_entities("scene", "level1_room"));
  EXPECT_EQ(t.state().current_level, 1);
}

TEST(KeyFocus, SettingsWithoutTheInputKeysReadAsOn) {
  TestGame t;
  t.dir().write("settings.ini", "[settings]\nlevel=\"1\"\n");
  t.state().tap_to_swap = 0;
  t.state().pause_on_focus_loss = 0;
  load_game_settings(t.game());
  EXPECT_EQ(t.state().tap_to_swap, 1);
  EXPECT_EQ(t.state().pause_on_focus_loss, 1);
}

}  // namespace
}  // namespace bonbonia
