// The main menu: Start / Continue, Levels, the help bubbles and the settings panel.
#include <gtest/gtest.h>

#include "menus/menu_game.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

using testing::MenuGame;
using testing::TempDir;

// Plays the main menu through taps at fixed screen points and reads the outcome from the scene
// name, the drawn texts, the audio and the record of service calls. A test that needs progress or
// settings saves them into its own temporary folder and launches again, so the menu it taps has
// loaded them from disk. Launching destroys the old game, and changing scene replaces the
// entities, so entity pointers are fetched again after either. Several tests count exact frames
// after a tap, which makes the number of frames run between steps part of what is checked.
constexpr double kStartX = 360, kStartY = 620;
constexpr double kLevelsX = 360, kLevelsY = 780;
constexpr double kCogX = 640, kCogY = 1175;

// The wins on levels 1 and 2 raise the saved level to max(2, 2 + 1) = 3, and that is the level
// Continue must play.
TEST(MainMenu, AfterLevel1IsWonContinuePlaysTheHighestUnlockedLevel) {
  TempDir dir;
  MenuGame t(dir.path());
  t.win(1, 3);
  t.win(2, 1);
  t.launch(dir.path());
  t.to_menu();
  EXPECT_TRUE(t.shows("Continue"));
  EXPECT_FALSE(t.shows("Start"));
  t.scenario().tap(kStartX, kStartY);
  // A tune starts at once; the level 35 frames after the release.
  const int tune = tune0 + t.state().current_tune;
  EXPECT_TRUE(t.audio().state(tune).playing);
  // Stopping at 34 frames and then running one more pins the delay from both sides: a change at
  // frame 34 fails the first scene check, one at frame 36 the second.
  t.scenario().frames(34);
  EXPECT_EQ(t.game().scene_name(), "menu_room");
  t.scenario().frames(1);
  EXPECT_EQ(t.game().scene_name(), "level1_room");
  // The room is called level1_room for level 3 too, so only current_level tells which level was
  // started.
  EXPECT_EQ(t.state().current_level, 3);
}

TEST(MainMenu, LevelsOpensTheMap35FramesAfterTheRelease) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.scenario().tap(kLevelsX, kLevelsY);
  t.scenario().frames(34);
  EXPECT_EQ(t.game().scene_name(), "menu_room");
  t.scenario().frames(1);
  EXPECT_EQ(t.game().scene_name(), "levelselectroom");
  EXPECT_TRUE(t.audio().played().empty());  // only Start brings music
}

TEST(MainMenu, WithTheSettingsPanelDownStartAndLevelsIgnoreThePointer) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.scenario().tap(kCogX, kCogY);
  t.scenario().until_entities("exists", "closesettings", 200);
  for (auto [x, y] : {std::pair{kStartX, kStartY}, std::pair{kLevelsX, kLevelsY}}) {
    // The pointer rests on the button for 30 frames first, giving any growth time to show. The 40
    // frames after the tap outlast the 35-frame delay, so a tap that was wrongly taken would have
    // left menu_room by the check.
    t.game().push_input(InputEvent{InputEvent::Type::move, x, y});
    t.scenario().frames(30);
    t.scenario().tap(x, y);
    t.scenario().frames(40);
    EXPECT_EQ(t.game().scene_name(), "menu_room");
  }
  // Levels has no pulse of its own: any growth would be the pointer's.
  EXPECT_DOUBLE_EQ(t.scene().first(kind_goto_level_room)->xscale, 1);
  EXPECT_TRUE(t.audio().played().empty());
  // Once the panel has gone the same pointer works again.
  t.scenario().tap(360, 790);  // Close
  t.scenario().until_entities("gone", "showsettings_select", 200);
  // Moving to the corner for a frame first makes the next move a fresh arrival on Levels, not a
  // pointer already lying there.
  t.game().push_input(InputEvent{InputEvent::Type::move, 0, 0});
  t.scenario().frames(1);
  t.game().push_input(InputEvent{InputEvent::Type::move, kLevelsX, kLevelsY});
  t.scenario().frames(20);
  EXPECT_GT(t.scene().first(kind_goto_level_room)->xscale, 1.2);
}

// The switch on the panel against the sign-in when the panel closes.
TEST(MainMenu, ClosingThePanelSignsInOrOutOnlyWhenTheSwitchChanged) {
  struct Case {
    int saved;  // GGS_enabled at launch
    int flips;  // taps on the switch
    bool signed_in_after;
  };
  // The expected sign-in equals the parity of saved plus flips. Case{1, 2, true} goes 1, 0, 1, so
  // the panel closes with the switch where it began and the player still signed in.
  for (const Case c : {Case{0, 0, false}, Case{0, 1, true}, Case{1, 1, false}, Case{1, 2, true},
                       Case{0, 2, false}}) {
    SCOPED_TRACE(::testing::Message() << "saved " << c.saved << ", flips " << c.flips);
    TempDir dir;
    MenuGame t(dir.path());
    t.state().GGS_enabled = c.saved;
    // Setting the state changes only this running game. Without the save, the launch below would
    // build a new state and lose the value.
    save_game_settings(t.game());
    t.launch(dir.path());
    t.to_menu();
    t.scenario().tap(kCogX, kCogY);
    t.scenario().until_entities("exists", "closesettings", 200);
    // The switch belongs to the panel and is gone once that has closed, so this pointer is used
    // only before the tap on Close.
    const Entity* sw = t.scene().first(kind_achievements);
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->frame, c.saved);
    for (int i = 0; i < c.flips; ++i) t.scenario().tap(sw->x, sw->y);
    t.scenario().tap(360, 790);
    t.scenario().frames(RecordingServices::kSignInFrames);
    EXPECT_EQ(t.services().signed_in, c.signed_in_after);
    t.scenario().until_entities("gone", "showsettings_select", 200);
    EXPECT_EQ(t.scene().count(kind_achievements), 0);
    // The switch saves at once: a new launch reads the last position.
    t.launch(dir.path());
    EXPECT_EQ(t.state().GGS_enabled, (c.saved + c.flips) % 2);
  }
}

TEST(MainMenu, TheSwitchSendsItsAnalyticsEvents) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.scenario().tap(kCogX, kCogY);
  t.scenario().until_entities("exists", "closesettings", 200);
  const Entity* sw = t.scene().first(kind_achievements);
  t.scenario().tap(sw->x, sw->y);
  t.scenario().tap(sw->x, sw->y);
  const auto& a = t.services().analytics;
  // One event was already recorded before the switch was touched, so its own two start at index 1.
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[1].action, "GGS_enabled");
  EXPECT_EQ(a[2].action, "GGS_disabled");
  EXPECT_EQ(a[2].category, "GameEvent");
}

TEST(MainMenu, AHelpBubbleShowsForThreeSecondsAfterATapOnItsCounter) {
  // The helper shows() compares whole strings, so both texts must match what the bubble draws to
  // the letter.
  const char* kStars = "Collect Stars by completing each level. Bonuses can be unlocked too.";
  const char* kCoins =
      "Earn Coins by scoring well in each level. You can use Coins to unlock abilities.";
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  EXPECT_FALSE(t.shows(kStars));
  EXPECT_FALSE(t.shows(kCoins));
  const Entity* coins = t.scene().first(kind_display_coins);
  ASSERT_NE(coins, nullptr);
  t.scenario().tap(coins->x, coins->y);
  EXPECT_TRUE(t.shows(kCoins));
  EXPECT_FALSE(t.shows(kStars));
  EXPECT_EQ(t.services().analytics.back().action, "Strange_user_clicked_coins");
  // One frame to start its timer, then 180 frames.
  t.scenario().frames(180);
  EXPECT_TRUE(t.shows(kCoins));
  // Still drawn after 180 frames and gone after the 181st, so a timer one frame too short or too
  // long fails.
  t.scenario().frames(1);
  EXPECT_FALSE(t.shows(kCoins));
  const Entity* stars = t.scene().first(kind_number_stars);
  t.scenario().tap(stars->x, stars->y);
  EXPECT_TRUE(t.shows(kStars));
  EXPECT_FALSE(t.shows(kCoins));
}

TEST(MainMenu, TheMenuFadesTheTuneAndTheNextStartPicksANewOneThatFadesBackIn) {
  TempDir dir;
  MenuGame t(dir.path(), 5);
  t.to_menu();
  t.scenario().tap(kStartX, kStartY);
  t.reach("level1_room");
  // The index is turned into a sound id now, because the next Start overwrites current_tune.
  const int first = tune0 + t.state().current_tune;
  t.game().goto_scene("menu_room");
  t.scenario().frames(2);
  EXPECT_DOUBLE_EQ(t.audio().state(first).volume, 0);  // silent, still running
  EXPECT_TRUE(t.audio().state(first).playing);
  t.scenario().tap(kStartX, kStartY);
  const int second = tune0 + t.state().current_tune;
  EXPECT_TRUE(t.audio().state(second).playing);
  EXPECT_DOUBLE_EQ(t.audio().state(second).volume, 1);
  // The second pick may be the same tune again. It is then the one playing, so the old tune can be
  // expected to have stopped only when the two differ.
  if (second != first) {
    EXPECT_FALSE(t.audio().state(first).playing);
  }
}

TEST(MainMenu, WithMusicOffStartStillChoosesATuneButPlaysNothing) {
  TempDir dir;
  MenuGame t(dir.path());
  t.state().music_enabled = 0;
  save_game_settings(t.game());
  t.launch(dir.path());
  t.to_menu();
  bool seen[4] = {};
  // Each turn enters the menu afresh and runs only a few frames after the tap, so the next turn
  // comes before the 35-frame delay can open a level. The launch uses the default seed of 1, so
  // the 40 picks repeat from run to run.
  for (int i = 0; i < 40; ++i) {
    t.game().goto_scene("menu_room");
    t.scenario().frames(1);
    t.scenario().tap(kStartX, kStartY);
    seen[t.state().current_tune] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
  EXPECT_TRUE(t.audio().played().empty());
}

}  // namespace
}  // namespace bonbonia
