// Judging an attempt: which limits and goals decide it, and the completion poll around it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/level_rules.h"
#include "level_test_support.h"
#include "scoring/score_bar.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// A level in play, with every goal and limit switched off.
GameState playing() {
  // The check is held off while setup is 0, so the base state sets it to 1. A limit or goal of -1
  // is off; a case switches on just what it needs.
  GameState s;
  s.setup = 1;
  s.level_moves = -1;
  s.level_time = -1;
  s.level_target_score = -1;
  s.level_magic_blocks = -1;
  return s;
}

// Codes expected here: 0 means the check was held off, 99 that it looked and the level plays on, 1
// a win and 9 a failure. A bomb gives 9 with no limit out; in the other cases a limit has to reach
// 0 before the goals choose between 1 and 9.
TEST(Judgement, LimitsDecideWhenAndGoalsDecideHow) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain pointer, so a case works from the state it is
    // handed.
    void (*arrange)(GameState&);
    int code;
  };
  const Case cases[] = {
      {"no limit at all: never judged", [](GameState&) {}, 99},
      {"held off once judged", [](GameState& s) { s.level_complete = 1, s.level_time = 0; }, 0},
      {"held off while a panel is up",
       [](GameState& s) { s.at_end_of_level = 1, s.level_time = 0; }, 0},
      {"held off before the fill ends", [](GameState& s) { s.setup = 0, s.level_time = 0; }, 0},
      {"held off during a swap",
       [](GameState& s) { s.in_processes_of_tiles_moving_or_swapping = 1, s.bomb_exploded = 1; },
       0},
      {"a bomb fails at once, goals met and no limit out",
       [](GameState& s) { s.bomb_exploded = 1; }, 9},
      {"moves to spare, target passed: plays on",
       [](GameState& s) {
         // One move is left (20 - 19), so a score of 500 against 100 settles nothing yet.
         s.level_moves = 20, s.moves = 19, s.level_target_score = 100, s.level_score = 500;
       },
       99},
      {"moves out, target passed",
       [](GameState& s) {
         // 20 - 20 leaves 0 moves, and a score equal to the target counts as reached: 100 wins
         // here, 99 fails in the next case.
         s.level_moves = 20, s.moves = 20, s.level_target_score = 100, s.level_score = 100;
       },
       1},
      {"moves out, target missed",
       [](GameState& s) {
         s.level_moves = 20, s.moves = 20, s.level_target_score = 100, s.level_score = 99;
       },
       9},
      {"moves left below 0 is not judged", [](GameState& s) { s.level_moves = 20, s.moves = 21; },
       99},
      {"time out, score below target",
       [](GameState& s) { s.level_time = 0, s.level_target_score = 100, s.level_score = 50; }, 9},
      {"time left: plays on", [](GameState& s) { s.level_time = 1; }, 99},
      {"both limits: moves out first",
       [](GameState& s) { s.level_time = 30, s.level_moves = 10, s.moves = 10; }, 1},
      {"both limits: time out first",
       [](GameState& s) { s.level_time = 0, s.level_moves = 10, s.moves = 3; }, 1},
      {"time out, target passed, cherries short",
       [](GameState& s) {
         // The goals must all be met: 200 passes the target of 100, yet 2 collected of 3 still
         // fails the level.
         s.level_time = 0, s.level_target_score = 100, s.level_score = 200;
         s.level_magic_blocks = 3, s.level_collected_magic_blocks = 2;
       },
       9},
      {"time out, cherries collected",
       [](GameState& s) {
         s.level_time = 0, s.level_magic_blocks = 3, s.level_collected_magic_blocks = 4;
       },
       1},
      {"colour goals: one of two short",
       [](GameState& s) {
         s.level_time = 0;
         // Index 2 is met exactly, 5 of 5; index 6 at 4 of 5 is enough to fail.
         s.level_blocks_to_match[2] = 5, s.level_blocks_matched[2] = 5;
         s.level_blocks_to_match[6] = 5, s.level_blocks_matched[6] = 4;
       },
       9},
      {"colour goals: all reached, 0 and -1 ask for nothing",
       [](GameState& s) {
         s.level_time = 0;
         s.level_blocks_to_match[2] = 5, s.level_blocks_matched[2] = 7;
         s.level_blocks_to_match[6] = 5, s.level_blocks_matched[6] = 5;
         s.level_blocks_to_match[3] = 0;
       },
       1},
  };
  for (const Case& c : cases) {
    GameState s = playing();
    c.arrange(s);
    // Read before the check, because a verdict writes level_complete. After code 0 or 99 the flag
    // must be as it was, including the case that starts with 1.
    const int was_complete = s.level_complete;
    EXPECT_EQ(level_complete_check(s), c.code) << c.what;
    const bool verdict = c.code == 1 || c.code == 9;
    EXPECT_EQ(s.level_complete, verdict ? 1 : was_complete) << c.what;
  }
}

// Moves only: 5 moves, target 1000.
const char* kShortLevel = "[1]\nlevel_moves=5\nlevel_target_score=1000\n";

TEST(Judgement, ThePollWaitsForTheBarThenJudgesOnceAndJudgesAgainAfterAContinue) {
  TestGame t(3, testing::level_file(kShortLevel));
  t.enter_level(1);
  testing::press_start(t);
  // The start panel keeps at_end_of_level at 1 until it is gone, and that holds the check off.
  ASSERT_TRUE(t.scenario().until("at_end_of_level=0", 200));
  ASSERT_TRUE(t.scenario().until("setup=1", 200));
  LevelControl& control = t.board();

  // The last move's points arrive: judging waits from that moment, not from the first step.
  t.state().moves = 5;
  // 1200 points pass the target of 1000, so the verdict to come is 1.
  increment_score_bar(t.game(), 1200);  // 60 fill steps
  int waited = 0, retries = 0;
  while (t.state().score_bar_moving == 1) {
    // All 5 moves are used, so the moving bar is what holds the verdict back.
    EXPECT_EQ(t.state().level_complete, 0);
    t.scenario().frames(1);
    ++waited;
    retries += control.timer_left(2) == 5 ? 1 : 0;  // a poll that found the bar moving
  }
  EXPECT_GE(waited, 55);
  // The running timer may have up to 20 frames left when the points arrive. That leaves 35 of 55
  // frames, and a poll every 5 makes 7.
  EXPECT_GE(retries, 7);
  // A retry is at most 5 frames away when the bar stops.
  ASSERT_TRUE(t.scenario().until("judged", 5));
  EXPECT_EQ(t.state().at_end_of_level, 1);
  EXPECT_EQ(t.game().judgement, 1);
  EXPECT_EQ(t.scenario().dump_json()["judgement"], 1);

  // Judged once: the poll runs on without a second verdict.
  t.state().bomb_exploded = 1;
  // Judging again would turn the 1 into a 9 because of the bomb; 60 frames leave room for several
  // polls.
  t.scenario().frames(60);
  EXPECT_EQ(t.game().judgement, 1);
  EXPECT_LE(control.timer_left(2), 20);

  // A continue clears the verdict; the bomb that stays fails the next poll.
  t.state().level_complete = 0;
  // Either flag alone holds the check off, so both are cleared.
  t.state().at_end_of_level = 0;
  // One full wait of 20 frames, plus one.
  ASSERT_TRUE(t.scenario().until("judged", 21));
  EXPECT_EQ(t.game().judgement, 9);
}

}  // namespace
}  // namespace bonbonia
