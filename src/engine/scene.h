#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/cell_index.h"
#include "engine/entity.h"

namespace bonbonia {

// The entities of the current scene, in creation order, with the queries the game asks of them.
// Removed entities stay in memory until the end of the frame but are invisible to every query,
// and so are entities of a kind that is switched off.
class Scene {
 public:
  explicit Scene(World& world, int kind_count);

  // Adds an entity; its create handler runs before this returns.
  template <typename T>
  T& create(double x, double y, std::unique_ptr<T> entity) {
    T& added = *entity;
    add(x, y, std::move(entity));
    return added;
  }
  // Runs the removal handler at once; the object is freed at the end of the frame.
  void remove(Entity& entity);
  // Removes every live entity of the kind, in creation order.
  void remove_all(KindId kind);
  // Changes an entity's kind in place: it keeps its id and fields.
  void change_kind(Entity& entity, KindId kind);

  Entity* find(EntityId id) const;
  template <typename T>
  T* find_as(EntityId id) const {
    return dynamic_cast<T*>(find(id));
  }

  // First live entity of the kind in creation order: the one entity of a kind a scene holds once.
  Entity* first(KindId kind) const;

  // Room for this many entities of the kind at once, so that so many grow no list.
  void expect(KindId kind, size_t count) { by_kind_[kind].reserve(count); }

  // Answers at_point and overlapping for the kind from a lookup by cell (`cell` units square)
  // instead of a walk of the kind: for a kind with many entities asked about often.
  void index_by_cell(KindId kind, double cell);
  // Every lookup by cell is checked against the walk, and a difference throws: for tests, to
  // catch a position changed other than through Entity::move_to.
  void check_cell_lookups(bool check) { check_lookups_ = check; }

  // First entity of the kind, in creation order, whose box contains the point.
  Entity* at_point(KindId kind, double x, double y) const;
  // Entity of the kind whose reference point is nearest; ties go to the first created.
  Entity* nearest(KindId kind, double x, double y) const;
  // First entity of the kind (other than `self`) whose box overlaps self's box.
  Entity* overlapping(const Entity& self, KindId kind) const;
  int count(KindId kind) const;
  // Live entities of the kind in creation order. The list may be appended to while the caller
  // walks it by index; removed entries are skipped by `live`. A kind change during the walk
  // shifts the list: walk with `each` for that.
  const std::vector<Entity*>& of_kind(KindId kind) const { return by_kind_[kind]; }
  bool live(const Entity* e) const { return e && !e->removed_ && kind_active_[e->kind_]; }

  void set_kind_active(KindId kind, bool active) { kind_active_[kind] = active; }
  bool kind_active(KindId kind) const { return kind_active_[kind]; }

  // Calls f for every live entity that is of the kind when the walk begins, in creation order.
  // f may create, remove and change kinds: entities created or moved into the kind meanwhile are
  // not visited, and those removed or moved out of it before their turn are skipped.
  template <typename F>
  void each(KindId kind, F&& f) const {
    // Walks a snapshot, because change_kind reorders the live list; the snapshot buffers are
    // kept and reused (walks may nest), so a walk allocates nothing once warmed up.
    if (walk_depth_ == walk_buffers_.size()) walk_buffers_.emplace_back();
    std::vector<Entity*>& list = walk_buffers_[walk_depth_++];
    list.assign(by_kind_[kind].begin(), by_kind_[kind].end());
    for (Entity* e : list) {
      if (e->kind_ == kind && live(e)) f(*e);
    }
    --walk_depth_;
  }

  // Every entity in creation order, including removed ones not yet freed.
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }

  // Frees removed entities. With `keep_persistent` false nothing is kept; otherwise only the
  // persistent ones survive (a scene change).
  void free_removed();
  void clear(bool keep_persistent);

  int kind_count() const { return static_cast<int>(by_kind_.size()); }

 private:
  friend class Tweens;
  friend class World;

  void add(double x, double y, std::unique_ptr<Entity> entity);
  // Like find, but also an entity of a kind that is switched off.
  Entity* find_even_if_off(EntityId id) const;
  void rebuild_kind_lists();
  Entity* walk_at_point(KindId kind, double x, double y) const;
  Entity* walk_overlapping(const Entity& self, KindId kind) const;
  // The lookup's answer, checked against the walk's when asked.
  Entity* checked(Entity* looked_up, Entity* walked) const;

  World& world_;
  mutable std::deque<std::vector<Entity*>> walk_buffers_;  // deque: nested walks keep theirs
  mutable size_t walk_depth_ = 0;
  std::vector<std::unique_ptr<Entity>> entities_;  // ids grow along it: a search finds an id
  std::vector<std::vector<Entity*>> by_kind_;
  std::vector<int> live_count_;
  std::vector<bool> kind_active_;
  std::vector<std::unique_ptr<CellIndex>> cell_index_;  // by kind; null: walked
  bool check_lookups_ = false;
  bool has_removed_ = false;
  EntityId next_id_ = 100001;  // well above 0: 0 and -4 mean "none" in reference fields
};

}  // namespace bonbonia
