// From launch to the main menu, as a player sees it.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/saved_progress.h"
#include "menus/menu_game.h"
#include "scenes/loader.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

using testing::MenuGame;
using testing::TempDir;

TEST(Launch, AFirstLaunchShowsTheSplashThenTheMenuAtFrame150) {
  TempDir dir;
  MenuGame t(dir.path());
  EXPECT_EQ(t.game().scene_name(), "splash_room");
  const Entity* logo = t.scene().first(kind_loader);
  ASSERT_NE(logo, nullptr);
  EXPECT_LT(logo->y, 0);  // drops in from above the canvas
  t.scenario().frames(kSplashFrames - 1);
  EXPECT_EQ(t.game().scene_name(), "splash_room");
  EXPECT_DOUBLE_EQ(t.scene().first(kind_loader)->y, kCanvasHeight / 2);
  t.scenario().frames(1);
  EXPECT_EQ(t.game().frame(), kSplashFrames);
  EXPECT_EQ(t.game().scene_name(), "menu_room");
  EXPECT_TRUE(t.shows("Start"));
  EXPECT_FALSE(t.shows("Continue"));
  EXPECT_EQ(t.state().level, 1);
  EXPECT_EQ(t.state().current_level, 1);
  EXPECT_EQ(t.state().coins, 0);
  EXPECT_EQ(t.state().GGS_enabled, 0);
  EXPECT_EQ(t.state().music_enabled, 1);
  EXPECT_EQ(t.state().current_tune, 3);
  EXPECT_FALSE(t.services().signed_in);
  // Analytics starts with its one screen view; nothing plays before the first Start.
  ASSERT_EQ(t.services().analytics.size(), 1u);
  EXPECT_EQ(t.services().analytics[0].name, "GameStart");
  EXPECT_TRUE(t.audio().played().empty());
}

TEST(Launch, TheLogoTextIsDrawnInTwoPiecesThatAbutAndCentreTogether) {
  TempDir dir;
  MenuGame t(dir.path());
  t.scenario().frames(60);
  const nlohmann::json texts = t.scenario().dump_json()["texts"];
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]["text"], kMakerLogoText.substr(0, 1));
  EXPECT_EQ(texts[1]["text"], kMakerLogoText.substr(1));
  // Without a measuring canvas both halves are 0 wide: both stand on the centre line.
  EXPECT_EQ(texts[0]["x"], kCanvasWidth / 2);
  EXPECT_EQ(texts[1]["x"], kCanvasWidth / 2);
}

TEST(Launch, ALaunchWithTheServiceOnSignsInDuringTheSplash) {
  TempDir dir;
  MenuGame t(dir.path());
  t.state().GGS_enabled = 1;
  save_game_settings(t.game());
  t.launch(dir.path());
  EXPECT_EQ(t.game().scene_name(), "splash_room");
  EXPECT_EQ(t.services().sign_in_requests, 1);
  // The service answers 30 frames later, still on the splash.
  t.scenario().frames(RecordingServices::kSignInFrames);
  EXPECT_EQ(t.game().scene_name(), "splash_room");
  EXPECT_TRUE(t.services().signed_in);
}

TEST(Launch, AWritableCopyOfTheLevelFileIsGoneAtOnce) {
  TempDir dir;
  dir.write("levels.ini", "[1]\nlevel_grid=\"4x9\"\n[9999]\ncodec=\"visible\"\n");
  MenuGame t(dir.path());
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/levels.ini"));
  // The launch itself still read the copy; the next level start reads the shipped file.
  EXPECT_EQ(t.state().level_grid, "4x9");
  ASSERT_TRUE(t.scenario().level(1));
  EXPECT_EQ(t.state().level_grid, "7x8");
}

TEST(Launch, TheLevelCommandWorksFromEveryScene) {
  TempDir dir;
  MenuGame t(dir.path());
  // Frame 149: the splash asks for the menu in the same frame as the level command.
  t.scenario().frames(kSplashFrames - 1);
  ASSERT_TRUE(t.scenario().level(2));
  EXPECT_EQ(t.game().scene_name(), "level1_room");
  EXPECT_EQ(t.state().current_level, 2);
  t.game().goto_scene("levelselectroom");
  t.scenario().frames(2);
  ASSERT_TRUE(t.scenario().level(3));
  EXPECT_EQ(t.state().current_level, 3);
}

TEST(Launch, WhileSentAwayNoFrameRunsAndTheTunePauses) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.scenario().tap(360, 620);  // Start: a tune begins
  const int tune = tune0 + t.state().current_tune;
  ASSERT_TRUE(t.audio().state(tune).playing);
  const int64_t frame = t.game().frame();
  t.game().push_input(InputEvent{.type = InputEvent::Type::suspend});
  t.scenario().frames(100);
  EXPECT_EQ(t.game().frame(), frame);
  EXPECT_TRUE(t.audio().state(tune).paused);
  t.game().push_input(InputEvent{.type = InputEvent::Type::resume});
  EXPECT_FALSE(t.audio().state(tune).paused);
  // It goes on where it stood: the Start button's departure is still on its way.
  t.scenario().frames(34);
  EXPECT_EQ(t.game().scene_name(), "menu_room");
  t.scenario().frames(1);
  EXPECT_EQ(t.game().scene_name(), "level1_room");
}

TEST(Launch, ATuneSwitchedOffStaysPausedWhenTheGameComesBack) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.scenario().tap(360, 620);
  t.state().music_enabled = 0;
  const int tune = tune0 + t.state().current_tune;
  t.game().push_input(InputEvent{.type = InputEvent::Type::suspend});
  t.game().push_input(InputEvent{.type = InputEvent::Type::resume});
  EXPECT_TRUE(t.audio().state(tune).paused);
}

// Escape (a phone's Back) from each place a player can be.
TEST(Launch, EscapeClosesThePanelLeavesTheMapAndQuitsFromTheMenu) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.scenario().tap(640, 1175);  // the cog drops the settings panel
  t.scenario().frames(70);
  t.scenario().key("Escape");
  EXPECT_FALSE(t.game().quit_requested);
  t.scenario().until_entities("gone", "showsettings_select", 200);
  EXPECT_EQ(t.scene().count(kind_show_settings_select), 0);
  t.scenario().tap(360, 780);
  t.reach("levelselectroom");
  t.scenario().key("Escape");
  t.reach("menu_room");
  EXPECT_FALSE(t.game().quit_requested);
  t.scenario().key("Escape");
  EXPECT_TRUE(t.game().quit_requested);
}

}  // namespace
}  // namespace bonbonia
