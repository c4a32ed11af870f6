/*
 * Finds lines of three or more by scanning the rows and then the columns of a freshly built grid.
 * Lengths gather in the blocks' `matched`, and the line count also decides whether a swap that has
 * just arrived must be undone.
 */
#include "board/check_playfield.h"

#include <array>

#include "board/items.h"
#include "board/level_control.h"
#include "board/swipe.h"
#include "engine/label.h"

namespace bonbonia {
namespace {

// Scans one row (or column) for runs; hidden blocks of the run's kind are stepped over.
int scan_line(const BoardGrid& grid, int line, bool along_row) {
  const int length = along_row ? grid.across() : grid.down();
  auto at = [&](int i) { return along_row ? grid.at(i, line) : grid.at(line, i); };
  std::array<Items*, 16> run;
  int lines = 0;
  int i = 0;
  while (i < length) {
    Items* first = at(i);
    // A run cannot start on a hidden block, and cherries never form one.
    if (!first || first->hidden == 1 || first->block_image == picture::magic_cherry) {
      ++i;
      continue;
    }
    int count = 0;
    run[count++] = first;
    int last_same = i;
    for (int k = i + 1; k < length; ++k) {
      Items* next = at(k);
      if (!next || next->block_image != first->block_image) break;
      last_same = k;
      if (next->hidden == 0 && count < static_cast<int>(run.size())) run[count++] = next;
    }
    if (count >= 3) {
      ++lines;
      // Adding keeps both directions: a block where a row of 3 crosses a column of 4 gains 7.
      for (int k = 0; k < count; ++k) run[k]->matched += count;
    }
    // `last_same` is at least i, so the scan always moves on, and no block is counted twice in one
    // direction.
    i = last_same + 1;
  }
  return lines;
}

}  // namespace

int check_playfield(LevelControl& controller, int across, int down, int size) {
  (void)size;  // cells are always 90 wide; the grid knows it
  Game& game = controller.game();
  game.log.line(Label().add("*** Check Playfield *** ").add(game.random().range(0, 99999)).view());
  BoardGrid& grid = controller.grid;
  grid.build(game.scene(), controller.x, controller.y, across, down);
  int lines = 0;
  for (int r = 0; r < down; ++r) lines += scan_line(grid, r, true);
  for (int c = 0; c < across; ++c) lines += scan_line(grid, c, false);
  GameState& s = game.state;
  // All three must hold, so a search that finds nothing after a plain fall leaves the board alone.
  if (lines == 0 && s.turnplayed == 1 && s.ready_to_swap_back == 1) start_undo(game);
  return lines;
}

}  // namespace bonbonia
