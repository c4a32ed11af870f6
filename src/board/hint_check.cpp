#include "board/hint_check.h"

#include <array>
#include <vector>

#include "board/board_grid.h"
#include "board/flash_tile.h"
#include "board/items.h"
#include "board/level_control.h"
#include "board/no_matches.h"

namespace bonbonia {
namespace {

constexpr double kBannerStartX = -600;
constexpr int kCherryValue = picture::magic_cherry + 1;  // a magic cherry in the snapshot

using Grid = ReusedVector<ReusedVector<int>>;

// Refills a grid with -1, keeping its storage from the last snapshot.
void reset(Grid& grid, int across, int down) {
  grid.resize(across);
  for (auto& column : grid) column.assign(down, -1);
}

// The picture of a block plus 1 in the snapshot; a cell off the board reads 0, which equals no
// block (every standing block reads 1 or more).
int value_at(const Grid& grid, int c, int r) {
  if (c < 0 || r < 0 || c >= static_cast<int>(grid.size())) return 0;
  const auto& column = grid[c];
  return r < static_cast<int>(column.size()) ? column[r] : 0;
}

// A move: `target` is the block that moves, into the neighbouring `gap`, completing a line of
// three with the base cell's picture. Offsets are (columns right, rows down) from the base.
struct Pattern {
  int number;
  int group;  // 1, 2: a row through the base; 3, 4: a column
  int tc, tr;
  int gc, gr;
};

constexpr std::array<Pattern, 16> kPatterns{{
    {0, 1, 3, 0, 2, 0},
    {1, 1, 2, 1, 2, 0},
    {2, 1, 2, -1, 2, 0},
    {3, 1, -1, -1, -1, 0},
    {4, 1, -1, 1, -1, 0},
    {5, 1, -2, 0, -1, 0},
    {6, 2, 1, -1, 1, 0},
    {7, 2, 1, 1, 1, 0},
    {9, 3, 0, 3, 0, 2},
    {10, 3, 1, 2, 0, 2},
    {11, 3, -1, 2, 0, 2},
    {12, 3, 1, -1, 0, -1},
    {13, 3, -1, -1, 0, -1},
    {14, 3, 0, -2, 0, -1},
    {15, 4, -1, 1, 0, 1},
    {16, 4, 1, 1, 0, 1},
}};

class MoveFinder {
 public:
  explicit MoveFinder(Game& game) : game_(game), s_(game.state) {}

  // Tries every pattern whose group holds at base (c, r); returns the number of hits, each
  // flashed when `flash` is set.
  int hits_at(int c, int r, bool flash) {
    const int p = value(c, r);
    // Cherries never make a line, so three of them are no move.
    if (p <= 0 || p == kCherryValue) return 0;
    std::array<bool, 5> group{};
    group[1] = value(c + 1, r) == p;
    group[2] = !group[1] && value(c + 2, r) == p;
    group[3] = value(c, r + 1) == p;
    group[4] = !group[3] && value(c, r + 2) == p;
    int hits = 0;
    for (const Pattern& m : kPatterns) {
      if (!group[m.group] || !is_hit(c, r, p, m)) continue;
      ++hits;
      if (flash) flash_tile(game_, c + m.tc, r + m.tr, m.number);
    }
    return hits;
  }

 private:
  int value(int c, int r) const { return value_at(s_.mygrid_image_index, c, r); }

  bool is_hit(int c, int r, int p, const Pattern& m) const {
    const int tc = c + m.tc, tr = r + m.tr, gc = c + m.gc, gr = r + m.gr;
    // A gap on the board with a block in play reads 1 or more. Both blocks of the swap must be
    // free to move: a bomb or a crate there would make a move that no swipe can play, and a
    // board whose only such "move" never reshuffles.
    return value(tc, tr) == p && value(gc, gr) > 0 && !fixed_at(tc, tr) && !fixed_at(gc, gr);
  }

  bool fixed_at(int c, int r) const {
    const auto* block = game_.scene().find_as<Items>(s_.mygrid_ids[c][r]);
    return block && (block->boxtag != 0 || block->unswappable_block == 1);
  }

  Game& game_;
  const GameState& s_;
};

// The hits of the first base cell, in scan order, that has any.
int first_hits(Game& game, int across, int down, bool flash) {
  MoveFinder finder(game);
  int count = 0;
  for (int r = 0; r < down && count == 0; ++r) {
    for (int c = 0; c < across && count == 0; ++c) count = finder.hits_at(c, r, flash);
  }
  return count;
}

}  // namespace

void get_playfield_grid(LevelControl& controller, int across, int down, int size) {
  (void)size;  // cells are always 90 wide; the grid knows it
  GameState& s = controller.gs();
  reset(s.mygrid_ids, across, down);
  reset(s.mygrid_image_index, across, down);
  BoardGrid grid;
  grid.build(controller.scene(), controller.x, controller.y, across, down);
  for (int r = 0; r < down; ++r) {
    for (int c = 0; c < across; ++c) {
      const Items* block = grid.at(c, r);
      if (!block || block->hidden != 0) continue;
      s.mygrid_ids[c][r] = block->id();
      s.mygrid_image_index[c][r] = block->picture() + 1;
    }
  }
}

void hintcheck(Game& game, int across, int down) {
  const int count = first_hits(game, across, down, true);
  game.state.available_matches = count;
  if (count == 0) spawn<NoMatches>(game, kBannerStartX, kCanvasHeight / 2);
}

bool move_exists(LevelControl& controller) {
  get_playfield_grid(controller, controller.across, controller.down, controller.size);
  return first_hits(controller.game(), controller.across, controller.down, false) > 0;
}

}  // namespace bonbonia
