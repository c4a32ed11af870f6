// The in-level HUD: what each display shows, when it pulses, and where the goal row puts the
// score bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/items_flash.h"
#include "board/special_play.h"
#include "level/match_these_icons.h"
#include "level/match_this_special_icons.h"
#include "level/moves_show.h"
#include "level_test_support.h"
#include "scoring/score_bar.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

using testing::RecordingCanvas;
using testing::SpecialPlay;
using testing::TestGame;

// What one entity draws this frame.
RecordingCanvas drawn(Entity& e) {
  // Drawn straight onto a fresh canvas, outside the frame loop, so a test can change the state and
  // read the new text at once, with no other entity's output mixed in.
  RecordingCanvas canvas;
  e.on_draw(canvas);
  return canvas;
}

// The keys land directly after the target line, so each key handed in has to end in its own
// newline. An empty string leaves a level with neither a move nor a time limit.
std::string one_level(const std::string& keys) {
  return testing::level_file("[1]\nlevel_target_score=1000\n" + keys);
}

// The pulse is traced by frame counts after the swipe: still 1.1 after 4 frames, 1.4 from the 5th,
// and done 30 frames later. It settles at 1, so the larger 1.1 of the untouched level doesn't come
// back.
TEST(Hud, MovesShowLargerBeforeTheFirstMoveThenPulseAtEveryMove) {
  SpecialPlay p(one_level("level_moves=20\n"), 1, 3);
  ASSERT_TRUE(p.t.scenario().board(testing::board_with({})));
  auto& shown = *static_cast<MovesShow*>(p.t.scene().first(kind_moves_show));
  EXPECT_DOUBLE_EQ(shown.text_size, 1.1);
  EXPECT_TRUE(drawn(shown).has_text("20"));

  p.swipe(3, 3, "right");  // no line: it glides back, but the swap was taken
  p.frames(4);
  EXPECT_DOUBLE_EQ(shown.text_size, 1.1);
  p.frames(1);
  EXPECT_DOUBLE_EQ(shown.text_size, 1.4);
  p.frames(29);
  EXPECT_DOUBLE_EQ(shown.text_size, 1.4);
  p.frames(1);
  EXPECT_DOUBLE_EQ(shown.text_size, 1);
  EXPECT_TRUE(drawn(shown).has_text("20"));  // a swap that glides back costs no move
}

TEST(Hud, MovesLeftBelowZeroShowsOnceThenReadsZeroAndTheLevelIsJudged) {
  SpecialPlay p(one_level("level_moves=20\n"), 1, 4);
  auto& shown = *p.t.scene().first(kind_moves_show);
  GameState& s = p.t.state();
  s.moves = 21;  // a swipe counted after the last move, before the poll judged
  p.frames(1);
  // The text holds 20 - 21 = -1, while the state read just after it already gives a difference of
  // 0.
  EXPECT_TRUE(drawn(shown).has_text("-1"));
  EXPECT_EQ(s.level_moves - s.moves, 0);
  p.frames(1);
  EXPECT_TRUE(drawn(shown).has_text("0"));
  // The difference alone would also be 0 at 20 and 20, so both counters are checked: they meet at
  // 10.
  EXPECT_EQ(s.level_moves, 10);
  EXPECT_EQ(s.moves, 10);
  ASSERT_TRUE(p.t.scenario().until("judged", 60));
}

TEST(Hud, LimitDisplaysStandOnlyOnLevelsWithThatLimit) {
  TestGame t(5, one_level(""));
  t.enter_level(1);
  EXPECT_EQ(t.scene().count(kind_moves_show), 0);
  EXPECT_EQ(t.scene().count(kind_time_left), 0);
  EXPECT_EQ(t.scene().count(kind_target_score), 1);
  EXPECT_EQ(t.scene().count(kind_level_show), 1);
  EXPECT_EQ(t.scene().count(kind_number_stars), 1);
  EXPECT_EQ(t.scene().count(kind_main_score_total), 1);
}

TEST(Hud, SecondsPulseOnlyOnceTheOnceASecondCheckFindsFewerThanTen) {
  // The clock starts at 15, so several once-a-second looks pass without a pulse before one finds
  // 9.
  TestGame t(6, one_level("level_time=15\n"));
  t.enter_level(1);
  Entity& shown = *t.scene().first(kind_time_left);
  testing::press_start(t);
  int64_t first_pulse = -1;
  std::vector<int> seconds_at;  // by frame since the scene started
  // 1500 frames are 25 seconds at 60 a second, ample for 15 to fall below 10; the bound ends the
  // loop if no pulse comes.
  for (int i = 0; i < 1500 && first_pulse < 0; ++i) {
    // Growing the vector to scene_frame + 1 fills just the new slots with the current seconds and
    // keeps the old ones, so index f reads the clock at frame f. The frames before the loop all
    // get the first value read.
    seconds_at.resize(t.game().scene_frame() + 1, t.state().level_time);
    // A timer that isn't set reads -1, so any other value means the pulse has been asked for.
    if (shown.timer_left(5) != -1) {
      first_pulse = t.game().scene_frame();
    } else {
      ASSERT_DOUBLE_EQ(shown.xscale, 1) << "frame " << t.game().scene_frame();
    }
    t.scenario().frames(1);
  }
  // Stops here if no pulse came, since first_pulse would still be -1 and is used as an index
  // below. A positive multiple of 60 also keeps first_pulse - 60 at 0 or more.
  ASSERT_GT(first_pulse, 0);
  // It looks once a second from its creation, with the scene: the pulse is asked for by the
  // first look that sees 9, not by the countdown's tick.
  EXPECT_EQ(first_pulse % 60, 0);
  EXPECT_LT(seconds_at[first_pulse], 10);
  EXPECT_GE(seconds_at[first_pulse - 60], 10);
  t.scenario().frames(20);
  EXPECT_DOUBLE_EQ(shown.xscale, 1.05);
  t.scenario().frames(29);  // back to 1, and the next pulse 50 frames after the first
  EXPECT_DOUBLE_EQ(shown.xscale, 1);
  // 20 + 29 = 49 frames have run since the first pulse, so one is left of the 50.
  EXPECT_EQ(shown.timer_left(5), 1);
}

// Where the goal row puts the bar and the icons, for 0 to 3 colour goals.
TEST(Hud, ColourGoalsPlaceTheirIconsAndMoveTheScoreBar) {
  struct Case {
    const char* goals;
    double bar_x;
    std::vector<double> icon_x;
  };
  const Case cases[] = {
      {"-1", 360, {}},
      {"\"12\"", 480, {240}},
      {"\"12,5\"", 480, {195, 285}},
      {"\"12,5,3\"", 480, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goals);
    TestGame t(7, one_level(std::string("level_moves=20\nlevel_block_matches=") + c.goals + "\n"));
    t.enter_level(1);
    const Entity& bar = *t.scene().first(kind_score_bar);
    EXPECT_EQ(bar.x, c.bar_x);
    EXPECT_EQ(bar.y, 1105);
    // The markers follow the bar to its new place.
    EXPECT_EQ(t.scene().nearest(kind_star_score, 0, 0)->x, c.bar_x);
    // An empty icon_x doesn't by itself mean no goals: three goals draw no icons either, yet their
    // tray stands and the bar moves to 480. Only the case with the bar at 360 expects no tray.
    EXPECT_EQ(t.scene().count(kind_match_these), c.icon_x.empty() && c.bar_x == 360 ? 0 : 1);
    const auto& icons = t.scene().of_kind(kind_match_these_icons);
    ASSERT_EQ(icons.size(), c.icon_x.size());
    for (size_t i = 0; i < icons.size(); ++i) {
      EXPECT_EQ(icons[i]->x, c.icon_x[i]);
      EXPECT_EQ(icons[i]->y, 1090);
      // An icon's picture frame is also its colour's index in the goal table, so this proves the
      // icon stands for a colour the level asks for.
      EXPECT_GT(t.state().level_blocks_to_match[static_cast<int>(icons[i]->frame)], 0);
    }
    if (icons.size() == 2) {
      EXPECT_LT(icons[0]->frame, icons[1]->frame);  // the lower colour on the left
    }
  }
}

TEST(Hud, GoalIconsShowProgressCappedForColoursTrueForCherriesAndTickOnceMet) {
  TestGame t(8, one_level("level_moves=20\nlevel_block_matches=\"12\"\nlevel_magic_blocks=2\n"));
  t.enter_level(1);
  auto& colour_icon = *t.scene().first(kind_match_these_icons);
  // The level file gives just the count 12, so the colour is read back from the icon.
  const int colour = static_cast<int>(colour_icon.frame);
  ASSERT_EQ(t.scene().count(kind_match_this_special_icons), 1);
  auto& cherry_icon = *t.scene().first(kind_match_this_special_icons);
  EXPECT_EQ(cherry_icon.frame, 23);
  EXPECT_TRUE(t.scene().first(kind_match_special)->visible);

  struct Case {
    int matched, cherries;
    const char* colour_text;
    const char* cherry_text;
    int ticks;
  };
  const Case cases[] = {
      {11, 1, "11/12", "1/2", 0},
      {12, 2, "12/12", "2/2", 2},
      {14, 3, "12/12", "3/2", 2},
  };
  for (const Case& c : cases) {
    // Progress is written straight into the state and drawn with no frame between. At 14 of 12 the
    // colour text stops at 12/12, while 3 of 2 cherries reads 3/2.
    t.state().level_blocks_matched[colour] = c.matched;
    t.state().level_collected_magic_blocks = c.cherries;
    RecordingCanvas a = drawn(colour_icon);
    RecordingCanvas b = drawn(cherry_icon);
    EXPECT_TRUE(a.has_text(c.colour_text)) << c.matched;
    EXPECT_TRUE(b.has_text(c.cherry_text)) << c.cherries;
    EXPECT_EQ(a.count_sheet("tick") + b.count_sheet("tick"), c.ticks) << c.matched;
  }
}

TEST(Hud, WithoutCherriesTheCherryPlaceStaysHidden) {
  TestGame t(9, one_level("level_moves=20\n"));
  t.enter_level(1);
  // The place exists but is invisible, whereas its icon is not created at all.
  EXPECT_FALSE(t.scene().first(kind_match_special)->visible);
  EXPECT_EQ(t.scene().count(kind_match_this_special_icons), 0);
}

TEST(Hud, AGoalIconTakesInAFlyingBlockFromAboveAndCelebrates) {
  TestGame t(10, one_level("level_moves=20\nlevel_block_matches=\"12\"\n"));
  t.enter_level(1);
  Entity& icon = *t.scene().first(kind_match_these_icons);
  const int colour = static_cast<int>(icon.frame);
  // One overlapping it from below is left alone (before it sets off, 2 frames on).
  auto& below = spawn<ItemsFlash>(t.game(), icon.x, icon.y + 30, colour);
  t.scenario().frames(1);
  ASSERT_TRUE(below.alive());
  EXPECT_EQ(icon.timer_left(10), -1);
  // Gone before the next block is launched, so the burst counted below can't come from this one.
  t.scene().remove(below);

  auto& flying = spawn<ItemsFlash>(t.game(), icon.x, icon.y - 300, colour);
  // The block is removed on arrival, so it is followed by id: find gives null then, where a kept
  // reference would dangle.
  const EntityId flying_id = flying.id();
  const int bursts = t.scene().count(kind_particle_burst);
  for (int i = 0; i < 60 && t.scene().find(flying_id); ++i) t.scenario().frames(1);
  ASSERT_EQ(t.scene().find(flying_id), nullptr);
  t.scenario().frames(1);  // the icon's timer 10
  EXPECT_EQ(t.scene().count(kind_particle_burst), bursts + 1);
  t.scenario().frames(20);
  EXPECT_GT(icon.xscale, 1.2);
  t.scenario().frames(40);
  EXPECT_DOUBLE_EQ(icon.xscale, 1);

  // Line specials of the colour (pictures the colour's plus 6 and plus 12) head there too.
  for (const int line_special : {colour + 6, colour + 12}) {
    const EntityId id = spawn<ItemsFlash>(t.game(), icon.x, icon.y - 300, line_special).id();
    for (int i = 0; i < 60 && t.scene().find(id); ++i) t.scenario().frames(1);
    EXPECT_EQ(t.scene().find(id), nullptr) << line_special;
    t.scenario().frames(1);
    EXPECT_EQ(icon.timer_left(11), 20) << line_special;
    // Lets timer 11 run out before the second line special, so the 20 read next is freshly set.
    t.scenario().frames(60);
  }
}

TEST(Hud, HeaderAndTotalsShowTheGameState) {
  TestGame t(11, one_level("level_moves=20\n"));
  t.enter_level(1);
  GameState& s = t.state();
  s.total_stars_attained = 42;
  s.game_score = 123456;
  const RecordingCanvas stars = drawn(*t.scene().first(kind_number_stars));
  const RecordingCanvas total = drawn(*t.scene().first(kind_main_score_total));
  const RecordingCanvas level = drawn(*t.scene().first(kind_level_show));
  const RecordingCanvas target = drawn(*t.scene().first(kind_target_score));
  EXPECT_TRUE(stars.has_text("42"));
  EXPECT_TRUE(total.has_text("SCORE"));
  EXPECT_TRUE(total.has_text("123456"));
  EXPECT_TRUE(level.has_text("1"));
  EXPECT_EQ(level.count_sheet("levelheader"), 1);
  EXPECT_TRUE(target.has_text("1000"));

  Entity& star_plaque = *t.scene().first(kind_number_stars);
  star_plaque.on_release();
  const auto& record = dynamic_cast<RecordingServices&>(t.game().services).record();
  ASSERT_FALSE(record.analytics.empty());
  EXPECT_EQ(record.analytics.back().action, "Strange_user_clicked_stars");
}

TEST(Hud, AScoreBarStarChimesOnlyWithSoundOn) {
  for (int sound : {1, 0}) {
    SCOPED_TRACE(sound);
    TestGame t(12, one_level("level_moves=20\n"));
    t.enter_level(1);
    t.state().sound_enabled = sound;
    increment_score_bar(t.game(), 1100);  // above the target: the first star
    t.scenario().frames(70);
    // The markers share one height, so the one nearest the origin is the leftmost, the 50 percent
    // star.
    const Entity& first = *t.scene().nearest(kind_star_score, 0, 0);
    EXPECT_EQ(first.frame, 11);  // lit either way
    const auto& audio = dynamic_cast<SilentAudio&>(t.game().audio);
    const std::vector<int> expected =
        sound ? std::vector<int>{star_small_sound} : std::vector<int>{};
    // The whole list is compared: one chime and nothing else with sound on, and no sound at all
    // with it off.
    EXPECT_EQ(audio.played(), expected);
    EXPECT_FALSE(audio.state(star_small_sound).loop);
  }
}

}  // namespace
}  // namespace bonbonia
