#include "devtools/level_bot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <tuple>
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
#include "level/specials_info.h"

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
// A match of a colour goal, to the goals policy: worth more than any line's points.
constexpr double kGoalMatch = 3000;
// The casual player sees the best swap and each other swap that makes a line with this chance,
// and takes one of the best few it saw, weighted by their estimates.
constexpr double kCasualSees = 0.5;
constexpr size_t kCasualChoices = 3;
constexpr int kFramesPerSecond = 60;
constexpr int kLongestSide = 9;  // of any board the level reader takes

struct Move {
  int c = 0, r = 0;  // the swiped block
  int dc = 0, dr = 0;
  double value = 0;
};

// What the bot sees in one cell.
struct Cell {
  EntityId id = kNoEntity;
  bool present = false;  // a block stands here, in play
  bool movable = false;  // it can be pressed and swapped
  int colour = 0;        // 1..6 where it can make a line, else 0
  int special = 0;       // block_special: a special::Kind
  int bomb = -1;         // moves left of a bomb
  bool cherry = false;
  bool crate = false;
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
        cell.id = b->id();
        cell.present = true;
        cell.movable = b->boxtag == 0 && b->unswappable_block == 0;
        // Crates and bombs keep their colour and go with a line.
        cell.colour = is_colour(b->block_image) ? b->block_image : 0;
        cell.special = b->block_special;
        cell.bomb = b->bomb_block;
        cell.cherry = b->dropper_block != 0;
        cell.crate = b->boxtag != 0;
      }
    }
  }

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < across_ && r < down_; }
  Cell& at(int c, int r) { return cells_[c * down_ + r]; }
  const Cell& at(int c, int r) const { return cells_[c * down_ + r]; }
  int across() const { return across_; }
  int down() const { return down_; }
  // What the board shows, cell by cell; a bomb's count is left out, since a refused swap counts
  // it down and leaves the board as it was.
  uint64_t looks() const {
    uint64_t h = 1469598103934665603ULL;
    for (const Cell& x : cells_) {
      const uint64_t cell = (x.present ? 1u : 0u) | (x.colour << 1) | (x.special << 4) |
                            (x.cherry ? 1u << 7 : 0u) | (x.crate ? 1u << 8 : 0u);
      h = (h ^ cell) * 1099511628211ULL;
    }
    return h;
  }
  int count_colour(int colour) const {
    return count([&](const Cell& x) { return x.colour == colour; });
  }
  template <typename Test>
  int count(Test test) const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), test));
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
    const int kind = v.at(x, y).special;
    for (int cx = 0; cx < v.across(); ++cx) {
      for (int cy = 0; cy < v.down(); ++cy) {
        if (!v.at(cx, cy).cherry) continue;
        if (kind == special::across && cy < y) value += cherry_row;
        if (kind == special::down && cx == x) value += cherry_row * (v.down() - 1 - cy);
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

// A block where a plain swap puts it: the swiped one in the neighbour's cell and the neighbour in
// the swiped one's.
struct Landed {
  int c, r;
  const Cell* block;
};

std::array<Landed, 2> landed(const View& v, const Move& m) {
  const int tc = m.c + m.dc, tr = m.r + m.dr;
  return {Landed{tc, tr, &v.at(m.c, m.r)}, Landed{m.c, m.r, &v.at(tc, tr)}};
}

// The cells the lines of a plain swap take with them, with the colour and special of the block
// that stands there after the swap.
struct Marked {
  struct At {
    int c, r, colour, special;
  };
  std::array<At, 2 * 2 * kLongestSide> cells;
  size_t n = 0;
  void add(int c, int r, int colour, int special) { cells[n++] = At{c, r, colour, special}; }
};

Marked marked_by(const View& v, const Move& m) {
  Marked out;
  for (const Landed& l : landed(v, m)) {
    const int colour = l.block->colour;
    if (colour == 0) continue;
    const Run across = run_through(v, l.c, l.r, 1, 0, colour, m.c, m.r, m.c + m.dc, m.r + m.dr);
    const Run down = run_through(v, l.c, l.r, 0, 1, colour, m.c, m.r, m.c + m.dc, m.r + m.dr);
    if (across.length() < 3 && down.length() < 3) continue;
    out.add(l.c, l.r, colour, l.block->special);
    for (const auto& [run, dc, dr] : {std::tuple{across, 1, 0}, std::tuple{down, 0, 1}}) {
      if (run.length() < 3) continue;
      for (int k = run.first; k <= run.last; ++k) {
        if (k != 0)
          out.add(l.c + k * dc, l.r + k * dr, colour, v.at(l.c + k * dc, l.r + k * dr).special);
      }
    }
  }
  return out;
}

// What a swap is worth to the colour goals: a board check counts a match for three or four
// blocks of a colour and two for five, but nothing for six or more.
double goal_value(const View& v, const GameState& s, const Move& m) {
  std::array<int, kColours + 1> per_colour{};
  const Marked marked = marked_by(v, m);
  for (size_t i = 0; i < marked.n; ++i) ++per_colour[marked.cells[i].colour];
  double value = 0;
  for (int colour = 1; colour <= kColours; ++colour) {
    const int still = s.level_blocks_to_match[colour] - s.level_blocks_matched[colour];
    if (still <= 0 || per_colour[colour] < 3) continue;
    const int matches = per_colour[colour] <= 4 ? 1 : per_colour[colour] == 5 ? 2 : 0;
    value += kGoalMatch * std::min(matches, still);
  }
  return value;
}

// A swap whose lines take the cell with them, or fire a line special across it.
bool reaches(const View& v, const Move& m, int c, int r) {
  const Marked marked = marked_by(v, m);
  for (size_t i = 0; i < marked.n; ++i) {
    const Marked::At& at = marked.cells[i];
    if ((at.c == c && at.r == r) || (at.special == special::across && at.r == r) ||
        (at.special == special::down && at.c == c)) {
      return true;
    }
  }
  return false;
}

// The bot's estimate of a swap's immediate value; 0 for a swap that makes nothing.
double immediate_value(const View& v, const GameState& s, const Move& m) {
  const int tc = m.c + m.dc, tr = m.r + m.dr;
  const Cell& from = v.at(m.c, m.r);
  const Cell& to = v.at(tc, tr);
  if (from.special == special::multiball && to.special == special::multiball) return 5000;
  if (from.special == special::multiball)
    return 300 + kBlockPoints * v.count_colour(to.colour) * colour_weight(s, to.colour);
  if ((from.special == special::across || from.special == special::down) &&
      to.special == special::multiball) {
    return 1000 + kBlockPoints * v.count_colour(from.colour);
  }
  if (from.special == special::nine_block ||
      (to.special == special::nine_block && from.special != special::multiball))
    return 9 * kBlockPoints + 200;
  if ((from.special == special::across || from.special == special::down) &&
      (to.special == special::across || to.special == special::down)) {
    return 2 * 7 * kBlockPoints;
  }
  double value = 0;
  for (const Landed& l : landed(v, m)) {
    const int colour = l.block->colour;
    if (colour == 0) continue;
    const Run across = run_through(v, l.c, l.r, 1, 0, colour, m.c, m.r, tc, tr);
    const Run down = run_through(v, l.c, l.r, 0, 1, colour, m.c, m.r, tc, tr);
    value += line_value(v, s, l.c, l.r, colour, across, down);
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
  // The same swap as two taps, the sweet's and its neighbour's, each pressed and released in one
  // frame: the second release comes on the frame a swipe's release would.
  void tap_swap(const LevelControl& board, const Move& m) {
    const double x = board.cell_x(m.c), y = board.cell_y(m.r);
    quick_tap(x, y);
    quick_tap(x + m.dc * kCellSize, y + m.dr * kCellSize);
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
  void quick_tap(double x, double y) {
    for (const InputEvent::Type type : {InputEvent::Type::press, InputEvent::Type::release}) {
      const InputEvent e{type, x, y};
      recorder_.input(e);
      game_.push_input(e);
    }
    step();
  }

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

bool colour_goals_met(const GameState& s) {
  for (int colour = 1; colour <= kColours; ++colour) {
    if (s.level_blocks_matched[colour] < s.level_blocks_to_match[colour]) return false;
  }
  return true;
}

// What the bot saw of one attempt: whether it showed its tutorial's lesson, and which bombs a
// line could have reached while they could still be defused (a swap at a count of 1 sets the
// bomb off whatever its lines take). The combos of level 11 are a multiball or a nine-block on
// the board, or two specials swapped together.
class Watch {
 public:
  explicit Watch(int level) : level_(level) {}

  void board(const View& v, const GameState& s, const std::vector<Move>& moves) {
    const int lines = v.count(
        [](const Cell& x) { return x.special == special::across || x.special == special::down; });
    line_fired_ = line_fired_ || lines < line_specials_;
    line_specials_ = lines;
    const int crates = v.count([](const Cell& x) { return x.crate; });
    crate_opened_ = crate_opened_ || crates < crates_;
    crates_ = crates;
    combo_ = combo_ || v.count([](const Cell& x) { return x.special >= special::multiball; }) > 0;
    seconds_ = std::max(seconds_, s.level_time);
    int lowest = kNoBomb;
    for (int c = 0; c < v.across(); ++c) {
      for (int r = 0; r < v.down(); ++r) {
        const Cell& cell = v.at(c, r);
        if (cell.bomb <= 0) continue;
        bomb_low_ = bomb_low_ || cell.bomb <= 3;
        if (cell.bomb < lowest) {
          lowest = cell.bomb;
          next_to_go_ = cell.id;
        }
        if (cell.bomb >= 2 && !reached(cell.id) &&
            std::any_of(moves.begin(), moves.end(),
                        [&](const Move& m) { return reaches(v, m, c, r); })) {
          reached_.push_back(cell.id);
        }
      }
    }
  }

  void swiped(const View& v, const Move& m) {
    const int from = v.at(m.c, m.r).special, to = v.at(m.c + m.dc, m.r + m.dr).special;
    combo_ = combo_ || (from != 0 && to != 0) || from == 3 || to == 3;
  }

  bool luck(const GameState& s) const {
    return s.bomb_exploded != 0 && next_to_go_ != kNoEntity && !reached(next_to_go_);
  }

  int lesson(const GameState& s, bool passed, const std::string& ended) const {
    if (!has_tutorial_card(level_)) return -1;
    switch (level_) {
      case 1:
        return s.level_score >= s.level_target_score;
      case 2:
        return line_fired_;
      case 3:
        return passed;  // coins come with a completed level's stars
      case 4:
        return colour_goals_met(s);
      case 5:
        return !passed && (ended == "moves" || ended == "time");  // the continue offer
      case 6:
        // Both limits came near: the one that did not run out was below half.
        return ended == "moves"  ? 2 * s.level_time < seconds_
               : ended == "time" ? 2 * (s.level_moves - s.moves) < s.level_moves
                                 : 0;
      case 7:
        return crate_opened_;
      case 9:
        return bomb_low_;
      case 11:
        return combo_;
      default:
        return s.level_collected_magic_blocks > 0;
    }
  }

 private:
  static constexpr int kNoBomb = 1 << 20;
  bool reached(EntityId id) const {
    return std::find(reached_.begin(), reached_.end(), id) != reached_.end();
  }

  int level_;
  int line_specials_ = 0, crates_ = 0, seconds_ = 0;
  bool line_fired_ = false, crate_opened_ = false, bomb_low_ = false, combo_ = false;
  EntityId next_to_go_ = kNoEntity;  // the bomb nearest to going off at the last board
  std::vector<EntityId> reached_;
};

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
