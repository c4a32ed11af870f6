#include "devtools/bot_player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "board/board_geometry.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/kinds.h"
#include "devtools/bot_estimate.h"
#include "devtools/scenario.h"

namespace bonbonia::bot {
namespace {

constexpr int kStartButtonWait = 1200;
// How far a swipe's release lands from its press: well past the threshold of a swipe.
constexpr double kSwipeReach = 40;
constexpr int kLookaheadFrames = 600;  // a swap's cascade settles well within this
// What a special left on the board is worth to the moves after it, by block_special.
constexpr std::array<double, 5> kSpecialPromise{0, 250, 250, 700, 350};
constexpr double kNextMoveShare = 0.5;

// The goals as one number: what a move's lookahead is judged by, beside the score.
double goal_progress(const Game& game) {
  const GameState& s = game.state;
  double progress = 0;
  for (int colour = 1; colour <= kColours; ++colour) {
    const int want = s.level_blocks_to_match[colour];
    if (want > 0) progress += 40.0 * std::min(s.level_blocks_matched[colour], want);
  }
  const bool cherries_wanted = s.level_collected_magic_blocks < s.level_magic_blocks;
  if (s.level_magic_blocks > 0) {
    progress += 3000.0 * std::min(s.level_collected_magic_blocks, s.level_magic_blocks);
  }
  game.scene().each(kind_items, [&](const Entity& e) {
    const auto& b = static_cast<const Items&>(e);
    if (b.hidden != 0) return;
    if (b.bomb_block >= 0) progress -= 300.0 + 80.0 * (10 - b.bomb_block);
    // A cherry counts by how far it has come down.
    if (b.dropper_block != 0 && cherries_wanted) progress += 300.0 * b.y / kCellSize;
  });
  if (s.bomb_exploded) progress -= 1e6;
  return progress;
}

// What a settled board holds for the moves after it: its specials, and the best swap the
// estimate sees there, so that a move which builds a combo for later is not judged by its
// points alone.
double promise(Game& game) {
  const LevelControl* board = board_controller(game);
  if (!board) return 0;
  const View v(game, *board);
  double value = 0;
  for (int c = 0; c < v.across(); ++c) {
    for (int r = 0; r < v.down(); ++r) {
      const size_t special = static_cast<size_t>(v.at(c, r).special);
      if (special < kSpecialPromise.size()) value += kSpecialPromise[special];
    }
  }
  double best = 0;
  for (const Move& m : scored_moves(v, game.state)) best = std::max(best, m.value);
  return value + kNextMoveShare * best;
}

// Makes the move in `game` and plays it to the settled board.
Trial play_to_rest(Game& game, const LevelControl& board, const Move& m) {
  const int64_t frame0 = game.frame();
  const double score0 = game.state.level_score, goals0 = goal_progress(game);
  const double promise0 = promise(game);
  const double x = board.cell_x(m.c), y = board.cell_y(m.r);
  game.push_input(InputEvent{InputEvent::Type::press, x, y});
  game.run_frame(nullptr);
  game.push_input(
      InputEvent{InputEvent::Type::release, x + m.dc * kSwipeReach, y + m.dr * kSwipeReach});
  game.run_frame(nullptr);
  for (int i = 0; i < kLookaheadFrames && !takes_a_swipe(game) && game.state.level_complete == 0;
       ++i) {
    game.run_frame(nullptr);
  }
  const double now = game.state.level_complete != 0 ? 0 : promise(game) - promise0;
  return Trial{game.state.level_score - score0 + goal_progress(game) - goals0 + now,
               game.frame() - frame0};
}

}  // namespace

void Player::enter(int level) {
  recorder_.level(level);
  Scenario(game_).level(level);
  if (checkpoints_) recorder_.after_frame();
}

void Player::tap_swap(const LevelControl& board, const Move& m) {
  const double x = board.cell_x(m.c), y = board.cell_y(m.r);
  quick_tap(x, y);
  quick_tap(x + m.dc * kCellSize, y + m.dr * kCellSize);
}

void Player::swipe(const LevelControl& board, const Move& m) {
  const double x = board.cell_x(m.c), y = board.cell_y(m.r);
  send(InputEvent::Type::press, x, y);
  send(InputEvent::Type::release, x + m.dc * kSwipeReach, y + m.dr * kSwipeReach);
}

bool Player::start() {
  for (int i = 0; i <= kStartButtonWait; ++i) {
    const Entity* b = game_.scene().first(kind_start_button);
    if (b && b->visible) {
      tap(b->x, b->y);
      return true;
    }
    step();
  }
  return false;
}

bool judged(const Game& game) {
  return game.state.level_complete == 1 && game.scene().count(kind_lvl_over) > 0;
}

bool takes_a_swipe(Game& game) {
  const GameState& s = game.state;
  if (s.game_started != 1 || s.level_complete != 0 || s.at_end_of_level != 0) return false;
  return static_cast<bool>(Scenario(game).until("rest", 0));
}

Trial try_in_a_copy(Game& game, const LevelControl& board, const Move& m) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot open a pipe for the lookahead");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork a copy of the game for the lookahead");
  if (pid == 0) {
    close(fds[0]);
    // Never unwind into the caller's frames: this process is a copy of it, with or without
    // worker processes around it.
    try {
      const Trial t = play_to_rest(game, board, m);
      _exit(write(fds[1], &t, sizeof t) == sizeof t ? 0 : 3);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bonbonia: a lookahead copy of the game stopped: %s\n", e.what());
      _exit(4);
    }
  }
  close(fds[1]);
  Trial t;
  const bool got = read(fds[0], &t, sizeof t) == sizeof t;  // below PIPE_BUF: one read
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("a lookahead copy of the game failed");
  }
  return t;
}

}  // namespace bonbonia::bot
