#pragma once

#include <array>

#include "engine/scene.h"

namespace bonbonia {

class Items;

// Which block stands in each cell of the board, taken in one pass over the blocks. A block is
// in the cell whose centre its area contains; where falling blocks overlap, the first created
// wins, as a point query would answer.
class BoardGrid {
 public:
  // Room for the most cells the canvas holds: a board never has more, so the grid allocates
  // nothing.
  static constexpr int kMostColumns = 8;
  static constexpr int kMostRows = 14;

  void build(const Scene& scene, double x0, double y0, int across, int down);
  Items* at(int c, int r) const;
  int across() const { return across_; }
  int down() const { return down_; }

 private:
  std::array<Items*, kMostColumns * kMostRows> cells_{};  // [c * down + r]
  int across_ = 0;
  int down_ = 0;
};

}  // namespace bonbonia
