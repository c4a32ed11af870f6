/*
 * Owns the entities of a world and answers lookups by id, kind and place. `entities_` holds them
 * in order of id, the lists by kind point into it in the same order, and a kind may also have an
 * index by cell. Removal only marks an entity, so pointers to it hold until `free_removed` or
 * `clear` destroys it; lookups skip marked entities. Kinds switched off are hidden from lookups
 * too, except from `find_even_if_off`.
 */
#include "engine/scene.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/world.h"

namespace bonbonia {
namespace {

// Room made up front, so that a new game's first busy moments grow no list: above the most a
// level has held at once (a multiball's bursts pass 1,000 entities, removed ones included;
// most kinds stay under 64; walks nest three deep).
constexpr size_t kEntitiesReserved = 2048;
constexpr size_t kOfKindReserved = 64;
constexpr size_t kWalksReserved = 4;
constexpr size_t kWalkReserved = 256;

}  // namespace

// A kind has no cell index at first, so place lookups walk its list until `index_by_cell` is
// called. Kinds serve as positions in these lists and must be below `kind_count`.
Scene::Scene(World& world, int kind_count)
    : world_(world),
      by_kind_(kind_count),
      live_count_(kind_count, 0),
      kind_active_(kind_count, true),
      cell_index_(kind_count) {
  entities_.reserve(kEntitiesReserved);
  for (auto& list : by_kind_) list.reserve(kOfKindReserved);
  for (size_t n = 0; n < kWalksReserved; ++n) walk_buffers_.emplace_back().reserve(kWalkReserved);
}

void Scene::add(double x, double y, std::unique_ptr<Entity> entity) {
  Entity& e = *entity;
  // Growing ids keep `entities_` sorted, which the binary search by id relies on.
  e.id_ = next_id_++;
  e.world_ = &world_;
  e.x = x;
  e.y = y;
  if (cell_index_[e.kind_]) cell_index_[e.kind_]->file(e);
  by_kind_[e.kind_].push_back(&e);
  ++live_count_[e.kind_];
  entities_.push_back(std::move(entity));
  // Last, when the entity is in every list and can be looked up from its own handler. The
  // reference stays good even if that handler adds more, because the list moves owners, not
  // entities.
  e.on_create();
}

void Scene::remove(Entity& entity) {
  // A second call changes nothing, so the count drops once and `on_remove` runs once.
  if (entity.removed_) return;
  entity.removed_ = true;
  has_removed_ = true;
  --live_count_[entity.kind_];
  world_.tweens().forget(entity.id_);
  entity.on_remove();
}

void Scene::remove_all(KindId kind) {
  each(kind, [this](Entity& e) { remove(e); });
}

void Scene::change_kind(Entity& entity, KindId kind) {
  if (entity.kind_ == kind) return;
  auto& old_list = by_kind_[entity.kind_];
  // The entity must be in this scene: erasing needs the position that `find` gives.
  old_list.erase(std::find(old_list.begin(), old_list.end(), &entity));
  // A removed entity has already left the live count.
  if (!entity.removed_) {
    --live_count_[entity.kind_];
    ++live_count_[kind];
  }
  entity.kind_ = kind;
  // Taken out of the old kind's index before it is filed in the new one, as it remembers a single
  // index.
  if (entity.filed_in_) entity.filed_in_->unfile(entity);
  if (cell_index_[kind]) cell_index_[kind]->file(entity);
  auto& list = by_kind_[kind];
  // Keep creation order: ids grow with creation.
  auto at = std::lower_bound(list.begin(), list.end(), &entity,
                             [](const Entity* a, const Entity* b) { return a->id_ < b->id_; });
  // An entity with id 5 goes between those with ids 3 and 9.
  list.insert(at, &entity);
}

Entity* Scene::find(EntityId id) const {
  Entity* e = find_even_if_off(id);
  return e && kind_active_[e->kind_] ? e : nullptr;
}

Entity* Scene::find_even_if_off(EntityId id) const {
  auto it =
      std::lower_bound(entities_.begin(), entities_.end(), id,
                       [](const std::unique_ptr<Entity>& e, EntityId v) { return e->id_ < v; });
  // The search gives the first id not below the one asked for, so it may be another entity's. One
  // marked as removed counts as not found.
  return it != entities_.end() && (*it)->id_ == id && !(*it)->removed_ ? it->get() : nullptr;
}

Entity* Scene::first(KindId kind) const {
  if (!kind_active_[kind]) return nullptr;
  for (Entity* e : by_kind_[kind]) {
    if (!e->removed_ && e->kind_ == kind) return e;
  }
  return nullptr;
}

void Scene::index_by_cell(KindId kind, double cell) {
  // A kind keeps its first index; a later call with another cell size has no effect.
  if (cell_index_[kind]) return;
  // Room for entities well off the canvas; those further out share one list.
  const Box area{-kCanvasWidth, -kCanvasHeight, 2 * kCanvasWidth, 2 * kCanvasHeight};
  cell_index_[kind] = std::make_unique<CellIndex>(cell, area);
  // Entities already there are filed now, later ones by `add` and `change_kind`.
  for (Entity* e : by_kind_[kind]) cell_index_[kind]->file(*e);
}

Entity* Scene::checked(Entity* looked_up, Entity* walked) const {
  // With checking on, the index must give the very entity the walk gives, the oldest match, and
  // not just some match.
  if (looked_up != walked) throw std::logic_error("a lookup by cell differs from the walk");
  return looked_up;
}

Entity* Scene::at_point(KindId kind, double x, double y) const {
  if (!kind_active_[kind]) return nullptr;
  const CellIndex* index = cell_index_[kind].get();
  if (!index) return walk_at_point(kind, x, y);
  Entity* found = index->at_point(x, y);
  return check_lookups_ ? checked(found, walk_at_point(kind, x, y)) : found;
}

Entity* Scene::walk_at_point(KindId kind, double x, double y) const {
  for (Entity* e : by_kind_[kind]) {
    if (!e->removed_ && e->box().contains(x, y)) return e;
  }
  return nullptr;
}

Entity* Scene::nearest(KindId kind, double x, double y) const {
  if (!kind_active_[kind]) return nullptr;
  Entity* best = nullptr;
  double best_d = std::numeric_limits<double>::infinity();
  for (Entity* e : by_kind_[kind]) {
    if (e->removed_) continue;
    const double dx = e->x - x, dy = e->y - y;
    // Squared distances order the same way as real ones. On a tie the strict comparison below
    // keeps the older entity.
    const double d = dx * dx + dy * dy;
    if (d < best_d) {
      best_d = d;
      best = e;
    }
  }
  return best;
}

Entity* Scene::overlapping(const Entity& self, KindId kind) const {
  if (!kind_active_[kind]) return nullptr;
  const CellIndex* index = cell_index_[kind].get();
  if (!index) return walk_overlapping(self, kind);
  Entity* found = index->overlapping(self);
  return check_lookups_ ? checked(found, walk_overlapping(self, kind)) : found;
}

Entity* Scene::walk_overlapping(const Entity& self, KindId kind) const {
  const Box mine = self.box();
  for (Entity* e : by_kind_[kind]) {
    if (e != &self && !e->removed_ && e->box().overlaps(mine)) return e;
  }
  return nullptr;
}

int Scene::count(KindId kind) const {
  return kind_active_[kind] ? live_count_[kind] : 0;
}

void Scene::free_removed() {
  if (!has_removed_) return;
  has_removed_ = false;
  // Each entity leaves its cell index before it is destroyed, or the index would keep a dead
  // pointer. The order of the rest is unchanged, so ids stay sorted.
  std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) {
    if (e->removed_ && e->filed_in_) e->filed_in_->unfile(*e);
    return e->removed_;
  });
  // The kind lists still point at destroyed entities until this is done.
  rebuild_kind_lists();
}

// Unlike `remove`, this runs no `on_remove` and frees at once, so no pointer to a cleared entity
// may be used afterwards. Live counts are left alone here because the rebuild counts afresh.
void Scene::clear(bool keep_persistent) {
  for (auto& e : entities_) {
    if (!(keep_persistent && e->persistent) && !e->removed_) {
      e->removed_ = true;
      world_.tweens().forget(e->id_);
    }
  }
  // Set even if nothing was marked, so that the lists are rebuilt in any case.
  has_removed_ = true;
  free_removed();
  std::fill(kind_active_.begin(), kind_active_.end(), true);
}

void Scene::rebuild_kind_lists() {
  // Clearing a vector keeps its room, so the refill seldom needs new memory.
  for (auto& list : by_kind_) list.clear();
  std::fill(live_count_.begin(), live_count_.end(), 0);
  for (auto& e : entities_) {
    by_kind_[e->kind_].push_back(e.get());
    // Counting everything is right because removed entities are gone by now.
    ++live_count_[e->kind_];
  }
}

}  // namespace bonbonia
