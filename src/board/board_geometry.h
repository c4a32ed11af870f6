#pragma once

#include <cmath>

namespace bonbonia {

// Cells are square, one block picture wide.
inline constexpr double kCellSize = 90;
// The board the cut shapes are drawn for.
inline constexpr int kShapedColumns = 7;
inline constexpr int kShapedRows = 8;

inline double snap_to_cell(double v) {
  return std::round(v / kCellSize) * kCellSize;
}

}  // namespace bonbonia
