/*
 * Decides whether the board has settled, by ruling out effects and a pending undo first and then
 * checking the blocks one by one. Each block is tested for motion and counted into its nearest
 * cell, and a last pass over the counts finds cells that are empty or shared.
 */
#include "board/board_at_rest.h"

#include <array>
#include <cmath>

#include "board/items.h"
#include "board/level_control.h"

namespace bonbonia {
namespace {

constexpr int kMostCells = 11 * 11;

}  // namespace

bool board_at_rest(const Game& game) {
  const Scene& scene = game.scene();
  const LevelControl* board = board_controller(game);
  if (!board || scene.count(kind_items_destroyed) > 0) return false;
  // A larger board would index past the end of `held`, so it reads as not at rest.
  if (board->across * board->down > kMostCells) return false;
  // A swap that made no line and waits for its undo is not over yet.
  if (game.state.ready_to_swap_back != 0) return false;
  std::array<int, kMostCells> held{};
  bool still = true;
  scene.each(kind_items, [&](const Entity& e) {
    const auto& block = static_cast<const Items&>(e);
    if (block.vspeed != 0 || block.gravity != 0 || block.path().active) still = false;
    const int c = static_cast<int>(std::lround((block.x - board->x) / kCellSize));
    const int r = static_cast<int>(std::lround((block.y - board->y) / kCellSize));
    // The motion test has already run, so a moving block outside the board still counts as unrest.
    if (!board->has_cell(c, r)) return;
    // Rounding alone is too kind: a block 130 pixels right of the origin rounds to column 1, yet
    // stands 40 short of its place at 90... so the position must match exactly.
    if (block.hidden == 1 || block.x != board->cell_x(c) || block.y != board->cell_y(r)) {
      still = false;
    }
    ++held[static_cast<size_t>(c) * board->down + r];
  });
  for (int c = 0; c < board->across && still; ++c) {
    for (int r = 0; r < board->down; ++r) {
      if (board->has_cell(c, r) && held[static_cast<size_t>(c) * board->down + r] != 1) {
        still = false;
      }
    }
  }
  return still;
}

}  // namespace bonbonia
