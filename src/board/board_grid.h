#pragma once

#include <vector>

#include "engine/scene.h"

namespace bonbonia {

class items;

// Which block stands in each cell of the board, taken in one pass over the blocks. A block is
// in the cell whose centre its area contains; where falling blocks overlap, the first created
// wins, as a point query would answer.
class BoardGrid {
 public:
  void build(const Scene& scene, double x0, double y0, int across, int down);
  items* at(int c, int r) const;
  int across() const { return across_; }
  int down() const { return down_; }

 private:
  std::vector<items*> cells_;  // [c * down + r]
  int across_ = 0;
  int down_ = 0;
};

}  // namespace bonbonia
