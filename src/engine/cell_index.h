#pragma once

#include <vector>

#include "engine/box.h"

namespace bonbonia {

class Entity;

// The entities of one kind filed by the cell that holds their box's top-left corner, so that a
// point or overlap query looks at the few cells a box could reach from instead of at every entity
// of the kind. An entity is filed again wherever its position or box changes (Entity::move_to,
// set_box, the motion, paths and tweens), and the answers are those of a walk of the kind in
// creation order: the first created of the entities that qualify.
class CellIndex {
 public:
  // Cells of `cell` units square over `area`; corners outside it share one list.
  CellIndex(double cell, const Box& area);
  CellIndex(const CellIndex&) = delete;
  CellIndex& operator=(const CellIndex&) = delete;

  // Files the entity, or files it again after it moved or changed its box.
  void file(Entity& e);
  void unfile(Entity& e);

  // First entity not removed whose box contains the point.
  Entity* at_point(double x, double y) const;
  // First entity not removed, other than `self`, whose box overlaps self's.
  Entity* overlapping(const Entity& self) const;

 private:
  // The cell of a coordinate, -1 before the area and `count` past it.
  int cell_of(double v, double origin, int count) const;
  int list_of(const Box& box) const;
  // Calls f on every entity whose box may reach into [left, right] x [top, bottom]: those filed
  // in the cells from the widest box's width left of it (and the tallest's height above) to it.
  template <typename F>
  void each_reaching(double left, double top, double right, double bottom, F&& f) const;

  double per_unit_;  // cells per unit
  Box area_;
  int columns_;
  int rows_;
  std::vector<Entity*> heads_;  // a list per cell, then the list of corners outside the area
  double widest_ = 0;  // the widest and tallest box filed yet: how far a query must look back
  double tallest_ = 0;
};

}  // namespace bonbonia
