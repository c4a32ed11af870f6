#include "devtools/bot_estimate.h"

#include <algorithm>
#include <array>

#include "board/board_geometry.h"
#include "board/items.h"
#include "core/game_state.h"

namespace bonbonia::bot {
namespace {

constexpr int kBlockPoints = 50;
// A match of a colour goal, to the goals policy: worth more than any line's points.
constexpr double kGoalMatch = 3000;
constexpr int kLongestSide = 9;  // of any board the level reader takes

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

}  // namespace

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

namespace {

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

}  // namespace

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

}  // namespace bonbonia::bot
