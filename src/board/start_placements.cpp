/*
 * Puts crates and bombs on a board whose blocks already stand. Fixed patterns are lists of column
 * and row pairs, turned into points from the board controller's position; random placements probe
 * a point and use the block found there, if there is one. Bombs and random crates respect the caps
 * in the game state, while the fixed patterns do not look at them.
 */
#include "board/start_placements.h"

#include <array>
#include <span>

#include "board/block_top.h"
#include "board/items.h"
#include "board/level_control.h"

namespace bonbonia {
namespace {

using Cell = std::array<int, 2>;

// Marks the block nearest to each cell's centre as a crate; a cut cell marks its neighbour.
void mark_crates(Game& game, double x0, double y0, std::span<const Cell> cells) {
  for (auto [c, r] : cells) {
    // The nearest block can lie in another cell, so two cells may mark the same block and leave
    // fewer crates than cells.
    Entity* nearest = game.scene().nearest(kind_items, x0 + kCellSize * c, y0 + kCellSize * r);
    if (nearest) static_cast<Items&>(*nearest).boxtag = 1;
  }
}

// The block under a random point of the area the board lies in, if any.
Items* block_at_random_point(Game& game) {
  const double px = game.random().range(0, 720);
  const double py = game.random().range(250, 850);
  return static_cast<Items*>(game.scene().at_point(kind_items, px, py));
}

}  // namespace

void box_in_corners(Game& game, double x0, double y0) {
  static constexpr Cell kCells[] = {{1, 0}, {0, 1}, {5, 0}, {6, 1}, {0, 6}, {1, 7}, {6, 6}, {6, 7}};
  mark_crates(game, x0, y0, kCells);
}

void box_stripe(Game& game, double x0, double y0) {
  // Rows 3 and 4 of a column sit side by side in the array: column 2 fills slots 4 and 5, column 7
  // ends at slot 15.
  std::array<Cell, 16> cells;
  for (int c = 0; c < 8; ++c) {
    cells[2 * c] = {c, 3};
    cells[2 * c + 1] = {c, 4};
  }
  mark_crates(game, x0, y0, cells);
}

void box_stripe_down(Game& game, double x0, double y0) {
  std::array<Cell, 8> cells;
  for (int r = 0; r < 8; ++r) cells[r] = {3, r};
  mark_crates(game, x0, y0, cells);
}

void level_start_boxtag_placement(Game& game, int level) {
  const LevelControl* control = board_controller(game);
  if (!control) return;
  const double x0 = control->x, y0 = control->y;
  switch (level) {
    case 7:
    case 46:
      box_in_corners(game, x0, y0);
      break;
    case 10:
    case 15:
      box_stripe(game, x0, y0);
      break;
    case 26:
    case 60:
    case 101:
      box_stripe_down(game, x0, y0);
      break;
    default:
      break;
  }
}

void pick_a_bomb_block_start(Game& game) {
  Items* block = block_at_random_point(game);
  if (!block) return;
  if (count_bombs(game.scene()) < game.state.level_max_bomb_blocks) {
    create_random_bomb_block(*block, game.random());
  }
}

// May place fewer than `count`: it stops at the level's cap or when the tries run out.
void place_start_bombs(Game& game, int count) {
  constexpr int kTries = 100;  // points that miss the board or a plain block try again
  for (int tries = 0; tries < kTries && count > 0; ++tries) {
    if (count_bombs(game.scene()) >= game.state.level_max_bomb_blocks) return;
    Items* block = block_at_random_point(game);
    // Only a negative `bomb_block` counts as no bomb; 0 is a bomb already counted down.
    if (!block || block->hidden != 0 || block->bomb_block >= 0 || block->boxtag != 0 ||
        block->dropper_block != 0 || block->block_special != special::none) {
      continue;
    }
    create_random_bomb_block(*block, game.random());
    --count;
  }
}

void pick_a_crate_block_start(Game& game) {
  Items* block = block_at_random_point(game);
  if (!block) return;
  // The draw comes second, so it is made only while the crates are below their cap.
  if (count_crates(game.scene()) < game.state.level_max_crates && game.random().range(1, 10) == 1) {
    make_crate(*block, game.random(), 1, kColours);
  }
}

}  // namespace bonbonia
