#include "devtools/level_bot.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "board/level_control.h"
#include "core/game.h"
#include "core/kinds.h"
#include "devtools/bot_estimate.h"
#include "devtools/bot_player.h"
#include "devtools/bot_view.h"
#include "devtools/bot_watch.h"
#include "devtools/replay.h"
#include "level/lvl_over.h"

namespace bonbonia {
namespace {

using bot::colour_goals_met;
using bot::goal_value;
using bot::judged;
using bot::Move;
using bot::Player;
using bot::scored_moves;
using bot::takes_a_swipe;
using bot::Trial;
using bot::try_in_a_copy;
using bot::View;
using bot::Watch;

constexpr int64_t kMaxFrames = 60 * 60 * 20;  // far beyond any level; a stuck game ends here
constexpr int kLookaheadCandidates = 10;
// The casual player sees the best swap and each other swap that makes a line with this chance,
// and takes one of the best few it saw, weighted by their estimates.
constexpr double kCasualSees = 0.5;
constexpr size_t kCasualChoices = 3;
constexpr int kFramesPerSecond = 60;

// The frames a player waits on a settled board before the next swipe.
int think_frames(const BotJob& job, std::mt19937& pace) {
  if (job.think <= 0) return 0;
  double seconds = job.think;
  if (job.spread > 0) {
    const double sigma2 = std::log1p(job.spread * job.spread / (job.think * job.think));
    seconds = std::lognormal_distribution<double>(std::log(job.think) - sigma2 / 2,
                                                  std::sqrt(sigma2))(pace);
  }
  return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// One of the best few swaps that a player sees, weighted by their estimates.
const Move& casual_choice(const std::vector<Move>& moves, std::mt19937& choices) {
  std::array<const Move*, kCasualChoices> seen{};
  size_t n = 0;
  double total = 0;
  std::bernoulli_distribution sees(kCasualSees);
  for (const Move& m : moves) {
    if (m.value <= 0 || n == seen.size()) break;
    if (n > 0 && !sees(choices)) continue;  // the best swap catches the eye
    seen[n++] = &m;
    total += m.value;
  }
  if (n == 0) return moves.front();
  double pick = std::uniform_real_distribution<double>(0, total)(choices);
  for (size_t i = 0; i + 1 < n; ++i) {
    pick -= seen[i]->value;
    if (pick < 0) return *seen[i];
  }
  return *seen[n - 1];
}

// Any swap that makes a line; the best guess when the estimate sees none.
const Move& random_choice(const std::vector<Move>& moves, std::mt19937& choices) {
  const auto lines =
      std::count_if(moves.begin(), moves.end(), [](const Move& m) { return m.value > 0; });
  if (lines == 0) return moves.front();
  return moves[std::uniform_int_distribution<size_t>(0, lines - 1)(choices)];
}

std::string level_kind(const GameState& s) {
  std::string kind = s.level_moves >= 0 && s.level_time >= 0 ? "moves+time"
                     : s.level_time >= 0                     ? "time"
                                                             : "moves";
  const bool colours = std::any_of(s.level_blocks_to_match.begin() + 1,
                                   s.level_blocks_to_match.end(), [](int n) { return n > 0; });
  if (colours) kind += "+colours";
  if (s.level_magic_blocks > 0) kind += "+cherries";
  if (s.level_max_bomb_blocks > 0) kind += "+bombs";
  if (s.level_max_crates > 0) kind += "+crates";
  return kind;
}

}  // namespace

std::string_view policy_name(BotPolicy policy) {
  switch (policy) {
    case BotPolicy::lookahead:
      return "lookahead";
    case BotPolicy::casual:
      return "casual";
    case BotPolicy::random:
      return "random";
    case BotPolicy::goals:
      return "goals";
    default:
      return "greedy";
  }
}

std::optional<BotPolicy> policy_named(std::string_view name) {
  for (BotPolicy p : kPanelPolicies) {
    if (policy_name(p) == name) return p;
  }
  return std::nullopt;
}

uint32_t job_seed(const BotJob& job) {
  // splitmix-style mixing: neighbouring jobs get unrelated seeds.
  uint64_t z = (static_cast<uint64_t>(job.seed) << 32) ^ (job.level * 0x9E3779B1ULL) ^
               (static_cast<uint64_t>(job.run) * 0x85EBCA77ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return static_cast<uint32_t>(z ^ (z >> 31)) | 1u;
}

namespace {

// The swaps worth a look on this board, valued by the policy; the watch sees them all.
std::vector<Move> candidate_moves(const View& view, const GameState& state, BotPolicy policy,
                                  const std::vector<Move>& refused, Watch& watch) {
  std::vector<Move> moves = scored_moves(view, state);
  if (policy == BotPolicy::goals) {
    for (Move& m : moves) m.value += goal_value(view, state, m);
  }
  watch.board(view, state, moves);
  std::erase_if(moves, [&](const Move& m) {
    return std::any_of(refused.begin(), refused.end(), [&](const Move& x) {
      return x.c == m.c && x.r == m.r && x.dc == m.dc && x.dr == m.dr;
    });
  });
  // Blind swaps, last of all, only while the game's own move finder says there is a move.
  if (state.available_matches <= 0) {
    std::erase_if(moves, [](const Move& m) { return m.value <= 0; });
  }
  return moves;
}

// Best first; the lookahead values its leading candidates by playing them in copies, and the
// frames those copies ran are returned.
int64_t rank_moves(std::vector<Move>& moves, Game& game, const LevelControl& board,
                   BotPolicy policy, std::mt19937& choices) {
  const auto better = [](const Move& a, const Move& b) { return a.value > b.value; };
  // Ties go to chance, so the runs of one level differ as players do.
  std::shuffle(moves.begin(), moves.end(), choices);
  std::stable_sort(moves.begin(), moves.end(), better);
  if (policy != BotPolicy::lookahead || moves.size() < 2) return 0;
  int64_t frames = 0;
  const size_t n = std::min<size_t>(moves.size(), kLookaheadCandidates);
  for (size_t i = 0; i < n; ++i) {
    const Trial t = try_in_a_copy(game, board, moves[i]);
    moves[i].value = t.value;
    frames += t.frames;
  }
  std::stable_sort(moves.begin(), moves.begin() + n, better);
  return frames;
}

Move chosen_move(const std::vector<Move>& ranked, BotPolicy policy, std::mt19937& choices) {
  switch (policy) {
    case BotPolicy::casual:
      return casual_choice(ranked, choices);
    case BotPolicy::random:
      return random_choice(ranked, choices);
    default:
      return ranked.front();
  }
}

// How the attempt ended, as the game judged it and as the watch saw it.
void note_the_end(const Game& game, const Watch& watch, BotResult& result) {
  const GameState& s = game.state;
  const auto* panel = static_cast<const LvlOver*>(game.scene().first(kind_lvl_over));
  result.kind = level_kind(s);
  result.stuck = judged(game) ? 0 : 1;
  result.passed = panel && panel->failed == 0 ? 1 : 0;
  if (!result.stuck) {
    result.ended = s.bomb_exploded ? "bomb" : s.level_time == 0 ? "time" : "moves";
  }
  result.goals = !s.bomb_exploded && colour_goals_met(s) &&
                 s.level_collected_magic_blocks >= s.level_magic_blocks;
  result.lesson = watch.lesson(s, result.passed, result.ended);
  result.luck = !result.passed && watch.luck(s);
  result.stars = result.passed ? panel->number_of_stars : 0;
  result.score = s.level_score;
  result.target = s.level_target_score;
  result.moves_left = s.level_moves >= 0 ? s.level_moves - s.moves : -1;
  result.seconds_left = s.level_time >= 0 ? s.level_time : -1;
}

}  // namespace

BotResult play_bot_job(const GameHooks& hooks, const std::string& asset_dir, const BotJob& job,
                       Recording* record) {
  const auto began = std::chrono::steady_clock::now();
  Recording log;
  Player player(hooks, asset_dir, job_seed(job), log, record != nullptr);
  std::mt19937 choices(job_seed(job) ^ 0x5bd1e995u);
  std::mt19937 pace(job_seed(job) ^ 0x27d4eb2fu);
  Watch watch(job.level);
  int thinking = -1;  // frames still to wait before the next swipe; -1 before it is drawn
  BotResult result;
  result.level = job.level;
  result.run = job.run;
  int64_t extra_frames = 0;
  std::vector<Move> refused;
  uint64_t board_at_swipe = 0;
  player.enter(job.level);
  Game& game = player.game();
  if (player.start()) {
    while (!judged(game) && player.frames() < kMaxFrames) {
      const LevelControl* board = board_controller(game);
      if (!board || !takes_a_swipe(game)) {
        player.step();
        continue;
      }
      if (thinking < 0) thinking = think_frames(job, pace);
      if (thinking > 0) {
        --thinking;
        player.step();
        continue;
      }
      // A swap that came back undone changed nothing; do not try it again on the same board.
      // A reshuffle changes the board without a point scored, and may make them good again.
      const View view(game, *board);
      if (view.looks() != board_at_swipe) refused.clear();
      std::vector<Move> moves = candidate_moves(view, game.state, job.policy, refused, watch);
      if (moves.empty()) {
        player.step();  // the board reshuffles itself when it has no move
        continue;
      }
      extra_frames += rank_moves(moves, game, *board, job.policy, choices);
      const Move chosen = chosen_move(moves, job.policy, choices);
      watch.swiped(view, chosen);
      if (job.taps) {
        player.tap_swap(*board, chosen);
      } else {
        player.swipe(*board, chosen);
      }
      thinking = -1;
      refused.push_back(chosen);
      board_at_swipe = view.looks();
      ++result.swipes;
    }
  }
  note_the_end(game, watch, result);
  result.frames = player.frames() + extra_frames;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (record) {
    player.finish();
    *record = log;
  }
  return result;
}

}  // namespace bonbonia
