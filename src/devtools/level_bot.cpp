#include "devtools/level_bot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_grid.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/game.h"
#include "core/kinds.h"
#include "devtools/replay.h"
#include "devtools/scenario.h"
#include "engine/audio.h"
#include "level/lvl_over.h"

namespace bonbonia {
namespace {

constexpr int kStartButtonWait = 1200;
constexpr int64_t kMaxFrames = 60 * 60 * 20;  // far beyond any level; a stuck game ends here
constexpr int kLookaheadCandidates = 10;
constexpr int kLookaheadFrames = 600;  // a swap's cascade settles well within this
constexpr double kSwipeReach = 40;
constexpr int kBlockPoints = 50;
// What a special left on the board is worth to the moves after it, by block_special.
constexpr std::array<double, 5> kSpecialPromise{0, 250, 250, 700, 350};
constexpr double kNextMoveShare = 0.5;

struct Move {
  int c = 0, r = 0;  // the swiped block
  int dc = 0, dr = 0;
  double value = 0;
};

// What the bot sees in one cell.
struct Cell {
  bool present = false;  // a block stands here, in play
  bool movable = false;  // it can be pressed and swapped
  int colour = 0;        // 1..6 where it can make a line, else 0
  int special = 0;       // block_special
  int bomb = -1;         // moves left of a bomb
  bool cherry = false;
};

class View {
 public:
  View(const Game& game, const LevelControl& board) : across_(board.across), down_(board.down) {
    BoardGrid grid;
    grid.build(game.scene(), board.x, board.y, across_, down_);
    cells_.resize(across_ * down_);
    for (int c = 0; c < across_; ++c) {
      for (int r = 0; r < down_; ++r) {
        const Items* b = grid.at(c, r);
        if (!b || b->hidden != 0) continue;
        Cell& cell = at(c, r);
        cell.present = true;
        cell.movable = b->boxtag == 0 && b->unswappable_block == 0;
        // Crates and bombs keep their colour and go with a line.
        cell.colour = is_colour(b->block_image) ? b->block_image : 0;
        cell.special = b->block_special;
        cell.bomb = b->bomb_block;
        cell.cherry = b->dropper_block != 0;
      }
    }
  }

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < across_ && r < down_; }
  Cell& at(int c, int r) { return cells_[c * down_ + r]; }
  const Cell& at(int c, int r) const { return cells_[c * down_ + r]; }
  int across() const { return across_; }
  int down() const { return down_; }
  int count_colour(int colour) const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(),
                                          [&](const Cell& x) { return x.colour == colour; }));
  }

 private:
  int across_, down_;
  std::vector<Cell> cells_;
};

// How much the level still wants of each colour, so that lines of goal colours are preferred.
double colour_weight(const GameState& s, int colour) {
  const int want = s.level_blocks_to_match[colour];
  return want > 0 && s.level_blocks_matched[colour] < want ? 2.0 : 1.0;
}

// A run of cells along an axis, from `first` to `last` steps away from the cell it goes through.
struct Run {
  int first = 0, last = 0;
  int length() const { return last - first + 1; }
};

// The run of `colour` through (c, r) along (dc, dr) in the view with the two cells (ac, ar) and
// (bc, br) exchanged.
Run run_through(const View& v, int c, int r, int dc, int dr, int colour, int ac, int ar, int bc,
                int br) {
  auto colour_at = [&](int x, int y) {
    if (x == ac && y == ar) return v.at(bc, br).colour;
    if (x == bc && y == br) return v.at(ac, ar).colour;
    return v.at(x, y).colour;
  };
  Run run;
  while (v.inside(c + (run.last + 1) * dc, r + (run.last + 1) * dr) &&
         colour_at(c + (run.last + 1) * dc, r + (run.last + 1) * dr) == colour) {
    ++run.last;
  }
  while (v.inside(c + (run.first - 1) * dc, r + (run.first - 1) * dr) &&
         colour_at(c + (run.first - 1) * dc, r + (run.first - 1) * dr) == colour) {
    --run.first;
  }
  return run;
}

// What bringing a cherry down one row is worth: much while the level still wants cherries.
double cherry_row_value(const GameState& s) {
  return s.level_magic_blocks > s.level_collected_magic_blocks ? 900 : 40;
}

// A line that takes a bomb with it defuses it; the nearer it is to going off, the better.
double defuse_value(const Cell& cell) {
  return cell.bomb >= 0 ? 200.0 * (11 - cell.bomb) : 0;
}

bool cherry_above(const View& v, int c, int r) {
  for (int y = r - 1; y >= 0; --y) {
    if (v.at(c, y).cherry) return true;
  }
  return false;
}

// What the line specials the lines through (c, r) take with them bring the cherries: a
// horizontal one clears its row beneath them, a vertical one its column.
double blast_value(const View& v, int c, int r, const Run& across, const Run& down,
                   double cherry_row) {
  double value = 0;
  auto blast = [&](int x, int y) {
    const int special = v.at(x, y).special;
    for (int cx = 0; cx < v.across(); ++cx) {
      for (int cy = 0; cy < v.down(); ++cy) {
        if (!v.at(cx, cy).cherry) continue;
        if (special == 1 && cy < y) value += cherry_row;
        if (special == 2 && cx == x) value += cherry_row * (v.down() - 1 - cy);
      }
    }
  };
  if (across.length() >= 3) {
    for (int x = c + across.first; x <= c + across.last; ++x) blast(x, r);
  }
  if (down.length() >= 3) {
    for (int y = r + down.first; y <= r + down.last; ++y) {
      if (y != r || across.length() < 3) blast(c, y);
    }
  }
  return value;
}

// The points and goal progress the lines through (c, r) are likely worth. A cherry comes down
// a row for every cell cleared beneath it.
double line_value(const View& v, const GameState& s, int c, int r, int colour, const Run& across,
                  const Run& down) {
  if (across.length() < 3 && down.length() < 3) return 0;
  const double cherry_row = cherry_row_value(s);
  double value = 0;
  for (const Run* run : {&across, &down}) {
    const int length = run->length();
    if (length < 3) continue;
    value += length * kBlockPoints * colour_weight(s, colour);
    if (length >= 4) value += 250;
    if (length >= 5) value += 600;
  }
  if (across.length() >= 3) {
    for (int x = c + across.first; x <= c + across.last; ++x) {
      if (cherry_above(v, x, r)) value += cherry_row;
      if (x != c) value += defuse_value(v.at(x, r));
    }
  }
  if (down.length() >= 3) {
    if (cherry_above(v, c, r + down.first)) value += cherry_row * down.length();
    for (int y = r + down.first; y <= r + down.last; ++y) {
      if (y != r) value += defuse_value(v.at(c, y));
    }
  }
  if (across.length() >= 3 && down.length() >= 3) value += 400;
  return value + blast_value(v, c, r, across, down, cherry_row);
}

// The bot's estimate of a swap's immediate value; 0 for a swap that makes nothing.
double immediate_value(const View& v, const GameState& s, const Move& m) {
  const int tc = m.c + m.dc, tr = m.r + m.dr;
  const Cell& from = v.at(m.c, m.r);
  const Cell& to = v.at(tc, tr);
  if (from.special == 3 && to.special == 3) return 5000;
  if (from.special == 3)
    return 300 + kBlockPoints * v.count_colour(to.colour) * colour_weight(s, to.colour);
  if ((from.special == 1 || from.special == 2) && to.special == 3) {
    return 1000 + kBlockPoints * v.count_colour(from.colour);
  }
  if (from.special == 4 || (to.special == 4 && from.special != 3)) return 9 * kBlockPoints + 200;
  if ((from.special == 1 || from.special == 2) && (to.special == 1 || to.special == 2)) {
    return 2 * 7 * kBlockPoints;
  }
  double value = 0;
  // The swiped block lands in the neighbour's cell and the neighbour in the swiped one's.
  const struct { int c, r, colour; } landed[] = {{tc, tr, from.colour}, {m.c, m.r, to.colour}};
  for (const auto& l : landed) {
    if (l.colour == 0) continue;
    const Run across = run_through(v, l.c, l.r, 1, 0, l.colour, m.c, m.r, tc, tr);
    const Run down = run_through(v, l.c, l.r, 0, 1, l.colour, m.c, m.r, tc, tr);
    value += line_value(v, s, l.c, l.r, l.colour, across, down);
  }
  if (value > 0) {
    value += defuse_value(from) + defuse_value(to);
    // A cherry swapped downwards comes a row nearer the floor.
    if ((from.cherry && m.dr == 1) || (to.cherry && m.dr == -1)) value += cherry_row_value(s);
  }
  return value;
}

// Every legal swap with its estimate; those worth nothing come last, for a board the estimate
// misreads.
std::vector<Move> scored_moves(const View& v, const GameState& s) {
  std::vector<Move> moves;
  constexpr std::array<std::array<int, 2>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (int c = 0; c < v.across(); ++c) {
    for (int r = 0; r < v.down(); ++r) {
      if (!v.at(c, r).present || !v.at(c, r).movable) continue;
      for (const auto& [dc, dr] : kSteps) {
        const int tc = c + dc, tr = r + dr;
        if (!v.inside(tc, tr) || !v.at(tc, tr).present || !v.at(tc, tr).movable) continue;
        Move m{c, r, dc, dr};
        m.value = immediate_value(v, s, m);
        moves.push_back(m);
      }
    }
  }
  return moves;
}

// The goals as one number: what a move's lookahead is judged by, beside the score.
double goal_progress(const Game& game) {
  const GameState& s = game.state;
  double progress = 0;
  for (int colour = 1; colour <= 6; ++colour) {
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

// A game driven like a player's, every input noted so that it can be played again.
class Player {
 public:
  Player(const GameHooks& hooks, const std::string& asset_dir, uint32_t seed, Recording& log,
         bool checkpoints)
      : game_(hooks, GameConfig{.seed = seed, .asset_dir = asset_dir, .data_dir = ""}, audio_),
        recorder_(game_, log),
        checkpoints_(checkpoints) {
    log.seed = seed;
    log.writable = false;
  }

  Game& game() { return game_; }
  int64_t frames() const { return game_.frame(); }

  void step() {
    game_.run_frame(nullptr);
    if (checkpoints_) recorder_.after_frame();
  }
  void enter(int level) {
    recorder_.level(level);
    Scenario(game_).level(level);
    if (checkpoints_) recorder_.after_frame();
  }
  void send(InputEvent::Type type, double x, double y) {
    const InputEvent e{type, x, y};
    recorder_.input(e);
    game_.push_input(e);
    step();
  }
  void tap(double x, double y) {
    send(InputEvent::Type::press, x, y);
    send(InputEvent::Type::release, x, y);
  }
  void swipe(const LevelControl& board, const Move& m) {
    const double x = board.cell_x(m.c), y = board.cell_y(m.r);
    send(InputEvent::Type::press, x, y);
    send(InputEvent::Type::release, x + m.dc * kSwipeReach, y + m.dr * kSwipeReach);
  }
  bool start() {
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
  void finish() { recorder_.finish(); }

 private:
  SilentAudio audio_;
  Game game_;
  Recorder recorder_;
  bool checkpoints_;
};

bool judged(const Game& game) {
  return game.state.level_complete == 1 && game.scene().count(kind_lvl_over) > 0;
}

// The board waits for a swipe: at rest under a running clock, nothing judged.
bool takes_a_swipe(Game& game) {
  const GameState& s = game.state;
  if (s.game_started != 1 || s.level_complete != 0 || s.at_end_of_level != 0) return false;
  return static_cast<bool>(Scenario(game).until("rest", 0));
}

// What a move brought, measured in a copy of the game.
struct Trial {
  double value = 0;
  int64_t frames = 0;
};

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

// Plays the move in a forked copy of this process, which shares the whole game copy-on-write,
// and reads back what it brought; the game here is left as it was.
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

uint32_t job_seed(const BotJob& job) {
  // splitmix-style mixing: neighbouring jobs get unrelated seeds.
  uint64_t z = (static_cast<uint64_t>(job.seed) << 32) ^ (job.level * 0x9E3779B1ULL) ^
               (static_cast<uint64_t>(job.run) * 0x85EBCA77ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return static_cast<uint32_t>(z ^ (z >> 31)) | 1u;
}

BotResult play_bot_job(const GameHooks& hooks, const std::string& asset_dir, const BotJob& job,
                       Recording* record) {
  const auto began = std::chrono::steady_clock::now();
  Recording log;
  Player player(hooks, asset_dir, job_seed(job), log, record != nullptr);
  std::mt19937 choices(job_seed(job) ^ 0x5bd1e995u);
  BotResult result;
  result.level = job.level;
  result.run = job.run;
  int64_t extra_frames = 0;
  std::vector<Move> refused;
  int score_at_swipe = -1;
  player.enter(job.level);
  Game& game = player.game();
  if (player.start()) {
    while (!judged(game) && player.frames() < kMaxFrames) {
      const LevelControl* board = board_controller(game);
      if (!board || !takes_a_swipe(game)) {
        player.step();
        continue;
      }
      // A swap that came back undone changed nothing; do not try it again on the same board.
      if (game.state.level_score != score_at_swipe) refused.clear();
      std::vector<Move> moves = scored_moves(View(game, *board), game.state);
      std::erase_if(moves, [&](const Move& m) {
        return std::any_of(refused.begin(), refused.end(), [&](const Move& x) {
          return x.c == m.c && x.r == m.r && x.dc == m.dc && x.dr == m.dr;
        });
      });
      // Blind swaps, last of all, only while the game's own move finder says there is a move.
      if (game.state.available_matches <= 0) {
        std::erase_if(moves, [](const Move& m) { return m.value <= 0; });
      }
      if (moves.empty()) {
        player.step();  // the board reshuffles itself when it has no move
        continue;
      }
      // Ties go to chance, so the runs of one level differ as players do.
      std::shuffle(moves.begin(), moves.end(), choices);
      std::stable_sort(moves.begin(), moves.end(),
                       [](const Move& a, const Move& b) { return a.value > b.value; });
      if (job.policy == BotPolicy::lookahead && moves.size() > 1) {
        const size_t n = std::min<size_t>(moves.size(), kLookaheadCandidates);
        for (size_t i = 0; i < n; ++i) {
          const Trial t = try_in_a_copy(game, *board, moves[i]);
          moves[i].value = t.value;
          extra_frames += t.frames;
        }
        std::stable_sort(moves.begin(), moves.begin() + n,
                         [](const Move& a, const Move& b) { return a.value > b.value; });
      }
      player.swipe(*board, moves.front());
      refused.push_back(moves.front());
      score_at_swipe = game.state.level_score;
      ++result.swipes;
    }
  }
  const GameState& s = game.state;
  const auto* panel = static_cast<const LvlOver*>(game.scene().first(kind_lvl_over));
  result.kind = level_kind(s);
  result.stuck = judged(game) ? 0 : 1;
  result.passed = panel && panel->failed == 0 ? 1 : 0;
  result.stars = result.passed ? panel->number_of_stars : 0;
  result.score = s.level_score;
  result.target = s.level_target_score;
  result.moves_left = s.level_moves >= 0 ? s.level_moves - s.moves : -1;
  result.seconds_left = s.level_time >= 0 ? s.level_time : -1;
  result.frames = player.frames() + extra_frames;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (record) {
    player.finish();
    *record = log;
  }
  return result;
}

}  // namespace bonbonia
