#pragma once

namespace bonbonia {

// Axis-aligned collision box, half-open: left/top inside, right/bottom outside, so two cells
// side by side never both contain a point.
struct Box {
  double left = 0;    // smallest x inside
  double top = 0;     // smallest y inside
  double right = 0;   // first x outside
  double bottom = 0;  // first y outside

  bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

}  // namespace bonbonia
