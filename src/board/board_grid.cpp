/*
 * Maps block positions to board cells in one pass, so that callers can look up cells without
 * searching the scene for each one. The result is a snapshot: it must be built again once blocks
 * have moved or gone.
 */
#include "board/board_grid.h"

#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "board/items.h"
#include "core/kinds.h"

namespace bonbonia {
namespace {

// The one cell index whose centre lies in [p - 45, p + 45), or -1 when it is off the board.
int cell_of(double p, double origin, int count) {
  const double half = kCellSize / 2;
  // With origin 0, p = 45 gives ceil(0) = 0 and p = 46 gives ceil(1/90) = 1, so a block halfway
  // between two cells belongs to the first.
  const int i = static_cast<int>(std::ceil((p - half - origin) / kCellSize));
  return i >= 0 && i < count ? i : -1;
}

}  // namespace

void BoardGrid::build(const Scene& scene, double x0, double y0, int across, int down) {
  across_ = std::clamp(across, 0, kMostColumns);
  down_ = std::clamp(down, 0, kMostRows);
  std::fill_n(cells_.begin(), across_ * down_, nullptr);
  scene.each(kind_items, [&](Entity& e) {
    const int c = cell_of(e.x, x0, across_), r = cell_of(e.y, y0, down_);
    if (c < 0 || r < 0) return;
    Items*& cell = cells_[static_cast<size_t>(c) * down_ + r];
    if (!cell) cell = static_cast<Items*>(&e);
  });
}

Items* BoardGrid::at(int c, int r) const {
  // Callers may probe past the edges, as a blast in a corner does, and get null.
  if (c < 0 || r < 0 || c >= across_ || r >= down_) return nullptr;
  return cells_[static_cast<size_t>(c) * down_ + r];
}

}  // namespace bonbonia
