// The level's settings button, its fan and the music and sound switches.
#include <gtest/gtest.h>

#include "menus/menu_game.h"
#include "menus/settings.h"
#include "services/advert_rules.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

using testing::MenuGame;
using testing::TempDir;

// Opens the settings button inside a level and checks when its four buttons appear and leave, what
// each of them does, and that music and sound choices outlive a new launch. The tests share one
// way into the level, through the menu's Start, and find the fan's buttons by kind once it is
// open. The last test needs no game: it passes limits straight to the placement function. Buttons
// exist from the moment the fan opens but show later, so existing and visible are counted apart.
constexpr KindId kFan[] = {kind_restart, kind_quit, kind_music, kind_sound};

// Plays level 1 from the menu's Start, so a tune is on; returns the settings button.
Settings& into_level(MenuGame& t) {
  t.to_menu();
  t.scenario().tap(360, 620);
  t.reach("level1_room");
  t.scenario().frames(3);
  // The scene owns this button, so the reference ends with the scene. After a restart or a new
  // launch the tests fetch it again.
  return *t.first<Settings>(kind_settings);
}

int visible_fan_buttons(MenuGame& t) {
  int n = 0;
  for (KindId k : kFan) {
    // A closed fan has no such entity, so the null check comes before the look at visible.
    if (const Entity* e = t.scene().first(k); e && e->visible) ++n;
  }
  return n;
}

int fan_buttons(MenuGame& t) {
  int n = 0;
  // Hidden buttons count here too: right after the opening tap this gives 4 while
  // visible_fan_buttons gives 0.
  for (KindId k : kFan) n += t.scene().count(k);
  return n;
}

TEST(SettingsFan, TheButtonsAppearAtFiveFrameStepsAndLeaveTheSameWay) {
  TempDir dir;
  MenuGame t(dir.path());
  Settings& s = into_level(t);
  ASSERT_EQ(s.pos, 0);  // level 1 has moves and no time: top left, opening right
  t.scenario().tap(s.x, s.y);
  EXPECT_EQ(s.is_shown, 1);
  EXPECT_EQ(fan_buttons(t), 4);
  EXPECT_EQ(visible_fan_buttons(t), 0);
  // One more button shows at each step: 1 after 5 frames, 2 after 10, 3 after 15 and all 4 after
  // 20.
  for (int shown = 1; shown <= 4; ++shown) {
    t.scenario().frames(5);
    EXPECT_EQ(visible_fan_buttons(t), shown) << 5 * shown << " frames";
  }
  EXPECT_DOUBLE_EQ(t.scene().first(kind_restart)->x, s.x + 200);
  EXPECT_DOUBLE_EQ(t.scene().first(kind_sound)->y, s.y + 155);
  t.scenario().frames(60);
  t.scenario().tap(s.x, s.y);
  EXPECT_EQ(s.is_shown, 0);
  // Each pops once more after its delay and goes 45 frames later: restart first.
  t.scenario().frames(5 + 45 - 1);
  EXPECT_EQ(fan_buttons(t), 4);
  // The wait above ends at frame 49, one short of restart's leaving at 5 + 45 = 50. The checks
  // then fall at frames 54, 59, 64 and 69, each just before the next departure, and find 3, 2, 1
  // and 0.
  for (int left = 3; left >= 0; --left) {
    t.scenario().frames(5);
    EXPECT_EQ(fan_buttons(t), left);
  }
}

TEST(SettingsFan, MusicOffThenOnResumesTheSameTuneAndOffSurvivesARestart) {
  TempDir dir;
  MenuGame t(dir.path());
  Settings& s = into_level(t);
  const int tune = tune0 + t.state().current_tune;
  // A tune started over would also read as not paused, so the number of plays is kept to tell a
  // resume from a new start.
  const size_t plays = t.audio().played().size();
  t.scenario().tap(s.x, s.y);
  t.scenario().frames(60);
  const Entity* music = t.scene().first(kind_music);
  const double mx = music->x, my = music->y;
  t.scenario().tap(mx, my);
  EXPECT_EQ(t.state().music_enabled, 0);
  EXPECT_TRUE(t.audio().state(tune).paused);
  t.scenario().tap(mx, my);
  EXPECT_EQ(t.state().music_enabled, 1);
  EXPECT_FALSE(t.audio().state(tune).paused);
  EXPECT_EQ(t.audio().played().size(), plays);  // resumed, not started again
  // The third tap leaves the switch at 0 (1, 0, 1, 0), so the launch must read back the saved off
  // position.
  t.scenario().tap(mx, my);
  t.launch(dir.path());
  EXPECT_EQ(t.state().music_enabled, 0);
}

TEST(SettingsFan, MusicSwitchedOnPlaysATuneThatNeverPlayed) {
  TempDir dir;
  MenuGame t(dir.path());
  t.state().music_enabled = 0;
  save_game_settings(t.game());
  t.launch(dir.path());
  // Start still chooses a tune with music off but plays nothing, so the switch has no paused tune
  // to resume and must start the chosen one.
  Settings& s = into_level(t);
  EXPECT_TRUE(t.audio().played().empty());
  t.scenario().tap(s.x, s.y);
  t.scenario().frames(60);
  const Entity* music = t.scene().first(kind_music);
  t.scenario().tap(music->x, music->y);
  EXPECT_TRUE(t.audio().state(tune0 + t.state().current_tune).playing);
}

TEST(SettingsFan, SoundFlipsAndSavesRestartAndQuitReport) {
  TempDir dir;
  MenuGame t(dir.path());
  Settings& s = into_level(t);
  t.scenario().tap(s.x, s.y);
  // Before it shows, a button takes no tap.
  const Entity* sound = t.scene().first(kind_sound);
  t.scenario().tap(sound->x, sound->y);
  EXPECT_EQ(t.state().sound_enabled, 1);
  // All four buttons show by frame 20, so after 30 the same tap that was ignored above is taken.
  t.scenario().frames(30);
  t.scenario().tap(sound->x, sound->y);
  EXPECT_EQ(t.state().sound_enabled, 0);
  t.launch(dir.path());
  EXPECT_EQ(t.state().sound_enabled, 0);
  Settings& again = into_level(t);
  t.scenario().tap(again.x, again.y);
  t.scenario().frames(30);
  const Entity* restart = t.scene().first(kind_restart);
  t.scenario().tap(restart->x, restart->y);
  EXPECT_EQ(t.services().analytics.back().action, "Restarted_level");
  t.scenario().frames(3);
  EXPECT_EQ(t.game().scene_name(), "level1_room");
  // The scene name was level1_room before the restart too. The frame count is the proof, since the
  // old scene had already run more than 30 frames.
  EXPECT_EQ(t.game().scene_frame(), 3);  // started again
  Settings& third = *t.first<Settings>(kind_settings);
  t.scenario().tap(third.x, third.y);
  t.scenario().frames(30);
  const Entity* quit = t.scene().first(kind_quit);
  t.scenario().tap(quit->x, quit->y);
  EXPECT_EQ(t.services().analytics.back().action, "Quit_level");
  t.reach("menu_room");
}

TEST(SettingsFan, EscapeOpensAndClosesTheFan) {
  TempDir dir;
  MenuGame t(dir.path());
  Settings& s = into_level(t);
  t.scenario().key("Escape");
  EXPECT_EQ(s.is_shown, 1);
  t.scenario().key("Escape");
  EXPECT_EQ(s.is_shown, 0);
  // The fan takes both presses, and neither reaches the game as a request to quit.
  EXPECT_FALSE(t.game().quit_requested);
}

// Where the button goes by the level's time and move limits and its bombs or crates.
TEST(SettingsFan, ThePlacementRulesInOrder) {
  struct Case {
    int time, moves;
    bool extras;
    bool moved;
    double x, y;
    int pos;
  };
  // A limit of -1 means there is none. With both limits the button stays where it is, with time
  // alone it goes to x 670, and with moves alone to x 50. Cases 1 and 3, 2 and 5, and 4 and 6
  // differ only in extras and land alike.
  for (const Case c : {
           Case{60, 20, true, false, 0, 0, 2},     // 1
           Case{60, -1, true, true, 670, 50, 1},   // 2
           Case{60, 20, false, false, 0, 0, 2},    // 3
           Case{-1, 20, true, true, 50, 50, 0},    // 4
           Case{60, -1, false, true, 670, 50, 1},  // 5
           Case{-1, 20, false, true, 50, 50, 0},   // 6
           Case{-1, -1, true, true, 50, 50, 0},    // 7
           Case{0, -1, false, true, 670, 50, 1},   // 8
       }) {
    SCOPED_TRACE(::testing::Message() << c.time << " s, " << c.moves << " moves, " << c.extras);
    const auto p = level_settings_placement(c.time, c.moves, c.extras);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->moves, c.moved);
    // Cases that leave the button in place carry 0, 0 as filler, so x and y are compared only when
    // it moves.
    if (c.moved) {
      EXPECT_DOUBLE_EQ(p->x, c.x);
      EXPECT_DOUBLE_EQ(p->y, c.y);
    }
    EXPECT_EQ(p->pos, c.pos);
  }
  // A limit of 0 beside a real one matches no rule, and the result is empty. Case 8 shows that a
  // time of 0 with no move limit is still placed like a timed level.
  EXPECT_FALSE(level_settings_placement(0, 20, false).has_value());
  EXPECT_FALSE(level_settings_placement(60, 0, true).has_value());
}

}  // namespace
}  // namespace bonbonia
