/*
 * Answers point and overlap queries without visiting every entity, by keeping a grid of doubly
 * linked lists whose links live in the entities themselves. Filing picks a list from the box's
 * top-left corner, and queries walk the lists from which a box could reach the target, then test
 * each entity's box exactly. Both sides share the coordinate-to-cell conversion and the largest
 * box size filed, so an entity has to be filed again after it moves or changes its box.
 */
#include "engine/cell_index.h"

#include <algorithm>
#include <cmath>

#include "engine/entity.h"

namespace bonbonia {

// Rounding up gives a partly covered last cell its own column: a width of 720 with cells of 100
// makes 8. The extra head at the end is the list for corners outside the area.
CellIndex::CellIndex(double cell, const Box& area)
    : per_unit_(1 / cell),
      area_(area),
      columns_(static_cast<int>(std::ceil((area.right - area.left) / cell))),
      rows_(static_cast<int>(std::ceil((area.bottom - area.top) / cell))),
      heads_(static_cast<size_t>(columns_) * rows_ + 1, nullptr) {}

int CellIndex::cell_of(double v, double origin, int count) const {
  // Filing and queries only need the same cell for the same coordinate and cells that never
  // decrease along an axis: a multiplication and a truncation give that, and cheaply.
  const double at = (v - origin) * per_unit_;
  if (!(at >= 0)) return -1;  // NaN too
  // Compared before the cast, because converting a double too large for an int is undefined.
  return at < count ? static_cast<int>(at) : count;
}

int CellIndex::list_of(const Box& box) const {
  const int c = cell_of(box.left, area_.left, columns_);
  const int r = cell_of(box.top, area_.top, rows_);
  if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return columns_ * rows_;
  return r * columns_ + c;
}

void CellIndex::file(Entity& e) {
  const Box box = e.box();
  // The sizes are updated before the early return below, since a box can grow while its corner
  // stays in the same cell. They never shrink, so queries may look back too far but not too
  // little.
  widest_ = std::max(widest_, box.right - box.left);
  tallest_ = std::max(tallest_, box.bottom - box.top);
  const int list = list_of(box);
  if (e.filed_in_ == this && e.filed_list_ == list) return;
  if (e.filed_in_) e.filed_in_->unfile(e);
  e.filed_in_ = this;
  e.filed_list_ = list;
  e.filed_prev_ = nullptr;
  e.filed_next_ = heads_[list];
  if (e.filed_next_) e.filed_next_->filed_prev_ = &e;
  heads_[list] = &e;
}

void CellIndex::unfile(Entity& e) {
  if (e.filed_in_ != this) return;
  (e.filed_prev_ ? e.filed_prev_->filed_next_ : heads_[e.filed_list_]) = e.filed_next_;
  if (e.filed_next_) e.filed_next_->filed_prev_ = e.filed_prev_;
  e.filed_in_ = nullptr;
  e.filed_prev_ = e.filed_next_ = nullptr;
}

namespace {

// Looking back a unit further than the widest box covers any rounding in the boxes' edges.
constexpr double kRoundingMargin = 1;

}  // namespace

template <typename F>
void CellIndex::each_reaching(double left, double top, double right, double bottom, F&& f) const {
  // With cells of 100, an area starting at 0 and a widest box of 80, a query at x = 250 starts
  // from 169, thus column 1, and ends in column 2.
  const int c0 = std::max(0, cell_of(left - widest_ - kRoundingMargin, area_.left, columns_));
  const int c1 = std::min(columns_ - 1, cell_of(right, area_.left, columns_));
  const int r0 = std::max(0, cell_of(top - tallest_ - kRoundingMargin, area_.top, rows_));
  const int r1 = std::min(rows_ - 1, cell_of(bottom, area_.top, rows_));
  auto walk = [&](const Entity* e) {
    for (; e; e = e->filed_next_) f(*e);
  };
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) walk(heads_[static_cast<size_t>(r) * columns_ + c]);
  }
  walk(heads_.back());
}

Entity* CellIndex::at_point(double x, double y) const {
  const Entity* best = nullptr;
  each_reaching(x, y, x, y, [&](const Entity& e) {
    // Lists hold the latest filed first, so the lowest id has to be picked explicitly.
    if (!e.removed_ && e.box().contains(x, y) && (!best || e.id_ < best->id_)) best = &e;
  });
  return const_cast<Entity*>(best);
}

Entity* CellIndex::overlapping(const Entity& self) const {
  const Box mine = self.box();
  const Entity* best = nullptr;
  each_reaching(mine.left, mine.top, mine.right, mine.bottom, [&](const Entity& e) {
    if (&e != &self && !e.removed_ && e.box().overlaps(mine) && (!best || e.id_ < best->id_)) {
      best = &e;
    }
  });
  return const_cast<Entity*>(best);
}

}  // namespace bonbonia
