/*
 * Decides when an attempt ends and whether it was won. The completion poll calls
 * level_complete_check, which reads the goals and limits in GameState, and opens the end panel on
 * a verdict; the countdown lowers level_time, one of those limits. Both the poll and the countdown
 * schedule their own next run through the controller.
 */
#include "level/level_rules.h"

#include "board/level_control.h"
#include "core/game.h"
#include "level/lvl_over.h"

namespace bonbonia {
namespace {

constexpr int kPollEvery = 20;
constexpr int kPollWhileBarFills = 5;
constexpr int kSecond = 60;

bool score_goal_met(const GameState& s) {
  return s.level_target_score == -1 || s.level_score >= s.level_target_score;
}

bool cherry_goal_met(const GameState& s) {
  return s.level_magic_blocks == -1 || s.level_collected_magic_blocks >= s.level_magic_blocks;
}

// All required colours together make one goal; 0 and -1 require nothing.
bool colour_goal_met(const GameState& s) {
  for (int k = 1; k <= 6; ++k) {
    if (s.level_blocks_to_match[k] > 0 && s.level_blocks_matched[k] < s.level_blocks_to_match[k]) {
      return false;
    }
  }
  return true;
}

bool limit_reached(const GameState& s) {
  const bool out_of_time = s.level_time == 0;  // -1 is no time limit
  // Exactly 0: the moves display turns a negative count into 0 (see Moves_show).
  const bool out_of_moves = s.level_moves - s.moves == 0;
  return out_of_time || out_of_moves;
}

bool level_goals_met(const GameState& s) {
  return score_goal_met(s) && cherry_goal_met(s) && colour_goal_met(s);
}

}  // namespace

int level_complete_check(GameState& s) {
  if (s.level_complete == 1 || s.at_end_of_level == 1 || s.setup == 0 ||
      s.in_processes_of_tiles_moving_or_swapping == 1) {
    return judgement_not_now;
  }
  // Comes before the limit test: an explosion fails the attempt even with moves left and every
  // goal met.
  if (s.bomb_exploded == 1) {
    s.level_complete = 1;
    return judgement_failed;
  }
  // Meeting the goals early does not end the level; they are weighed only once a limit is spent,
  // such as 20 moves used of 20.
  if (!limit_reached(s)) return judgement_playing;
  s.level_complete = 1;
  return level_goals_met(s) ? judgement_complete : judgement_failed;
}

void completion_poll(LevelControl& control) {
  Game& game = game_of(control);
  GameState& s = game.state;
  if (s.score_bar_moving == 1) {
    control.poll_completion_in(kPollWhileBarFills);
    return;
  }
  const int verdict = level_complete_check(s);
  if (verdict == judgement_complete || verdict == judgement_failed) {
    s.at_end_of_level = 1;
    game.judgement = verdict;  // for the scenario dump
    create_end_panel(game, verdict == judgement_failed ? 1 : 0);
  }
  // Polling goes on after a verdict; level_complete and at_end_of_level then keep the same attempt
  // from being judged twice.
  control.poll_completion_in(kPollEvery);
}

void seconds_countdown(LevelControl& control) {
  GameState& s = game_of(control).state;
  s.game_started = 1;
  // Stops at 0, the value limit_reached tests for, and leaves -1 untouched.
  if (s.level_complete == 0 && s.level_time > 0) --s.level_time;
  control.tick_clock_in(kSecond);
}

}  // namespace bonbonia
