#pragma once

#include <cmath>

namespace bonbonia {

// Cells are square, one block picture wide.
inline constexpr double kCellSize = 90;
// The cell layer is always laid out for this many columns and rows.
inline constexpr int kLayerColumns = 7;
inline constexpr int kLayerRows = 8;

inline double snap_to_cell(double v) {
  return std::round(v / kCellSize) * kCellSize;
}

}  // namespace bonbonia
