/*
 * Runs a game frame by frame, taking the scene's entities through a fixed series of phases. Each
 * phase walks the entity list only as far as it reached when the phase began, so handlers may
 * create entities while it runs. Input collects between frames and is swapped out in one go;
 * timers sit in a heap that schedule_timer fills and fire_timers drains. Removed entities are
 * freed only after the last phase, so a pointer held during a phase outlives the handler that
 * removed its entity. The scene changes last, when nothing is walking the list.
 */
#include "engine/world.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace bonbonia {

namespace {

// Room made up front, so that a new game's first busy moments grow no list: well above the most
// timers and input events a level has had waiting at once (about 220 timers).
constexpr size_t kTimersReserved = 1024;
constexpr size_t kFirstStaleDrop = 512;
constexpr size_t kInputReserved = 64;
constexpr size_t kDrawnReserved = 1024;
// The standard heap functions put the largest element in front; this comparison turns that round,
// so front() is the earliest frame, with the lower id first on a tie.
constexpr auto kEarliestFirst = std::greater<std::pair<int64_t, EntityId>>{};

// Calls f on every live, switched-on entity among the first `n`.
template <typename F>
void each_of_first(const Scene& scene, size_t n, F&& f) {
  const auto& all = scene.entities();
  // Goes by index and rereads the size because f may add entities and make the list reallocate,
  // which would break iterators.
  for (size_t i = 0; i < n && i < all.size(); ++i) {
    Entity* e = all[i].get();
    // Tested just before each call, so an entity that an earlier handler removed or switched off
    // is skipped.
    if (scene.live(e)) f(*e);
  }
}

// Calls f on every live, switched-on entity that existed when the phase began.
template <typename F>
void each_entity(const Scene& scene, F&& f) {
  each_of_first(scene, scene.entities().size(), f);
}

}  // namespace

World::World(int kind_count, uint32_t seed)
    : scene_(*this, kind_count), random_(seed), drop_stale_at_(kFirstStaleDrop) {
  timer_queue_.reserve(kTimersReserved);
  timers_due_.reserve(kTimersReserved);
  timers_waiting_.reserve(kTimersReserved);
  input_.reserve(kInputReserved);
  handling_.reserve(kInputReserved);
  draw_order_.reserve(kDrawnReserved);
}

void World::push_input(const InputEvent& event) {
  using Type = InputEvent::Type;
  if (event.type != Type::suspend && event.type != Type::resume) {
    input_.push_back(event);
    return;
  }
  const bool now = event.type == Type::suspend;
  // A repeated suspend, or a resume with nothing suspended, is dropped, so on_suspend hears only
  // of real changes.
  if (now == suspended_) return;
  suspended_ = now;
  on_suspend(now);
}

void World::end_pause() {
  if (!paused_) return;
  paused_ = false;
  on_pause(false);
}

// With A, P, B, C queued and P pausing, P is taken out and kept_for_next_frame_ becomes 1. B and C
// then go to the pause in turn; if B ends it, C stays queued behind A for the next frame.
bool World::held_by_pause() {
  if (!paused_) {
    const auto at = std::find_if(input_.begin(), input_.end(),
                                 [this](const InputEvent& e) { return pauses(e); });
    if (at == input_.end()) return false;
    kept_for_next_frame_ = static_cast<size_t>(at - input_.begin());
    input_.erase(at);
    paused_ = true;
    on_pause(true);
  }
  while (paused_ && input_.size() > kept_for_next_frame_) {
    // Copied and erased before the call, since the handler may push input and move the vector's
    // storage.
    const InputEvent event = input_[kept_for_next_frame_];
    input_.erase(input_.begin() + static_cast<std::ptrdiff_t>(kept_for_next_frame_));
    on_paused_input(event);
  }
  // Even the event that ended the pause runs no frame: the next call does, whenever the events
  // came, so a replay that hands them all over at once plays the same frames.
  return true;
}

void World::run_frame(Canvas* canvas) {
  if (suspended_) return;
  if (held_by_pause()) {
    if (canvas) draw(*canvas);
    return;
  }
  // Counted up before the timers, so a timer filed under this frame's number fires in this frame.
  ++frame_;
  ++scene_frame_;
  on_frame_start();
  fire_timers();
  handle_input();
  each_entity(scene_, [](Entity& e) { e.on_step(); });
  tweens_.update(scene_);
  move_entities();
  check_overlaps();
  each_entity(scene_, [](Entity& e) { e.on_end_step(); });
  animate();
  check_outside();
  if (canvas) draw(*canvas);
  scene_.free_removed();
  change_scene_if_asked();
}

void World::schedule_timer(const Entity& entity, int64_t frame) {
  if (timer_queue_.size() >= drop_stale_at_) drop_stale_timers();
  timer_queue_.emplace_back(frame, entity.id_);
  std::push_heap(timer_queue_.begin(), timer_queue_.end(), kEarliestFirst);
}

void World::drop_stale_timers() {
  std::erase_if(timer_queue_, [this](const TimerEntry& entry) {
    const Entity* e = scene_.find_even_if_off(entry.second);
    return !e ||
           std::find(e->timer_at_.begin(), e->timer_at_.end(), entry.first) == e->timer_at_.end();
  });
  // Erasing from the middle breaks the heap order, which push_heap and pop_heap rely on.
  std::make_heap(timer_queue_.begin(), timer_queue_.end(), kEarliestFirst);
  // With 300 entries left the next sweep comes at 600, with 100 left at 512; doubling keeps the
  // sweeps rare compared with the insertions.
  drop_stale_at_ = std::max(kFirstStaleDrop, 2 * timer_queue_.size());
}

bool World::has_due_timer(const Entity& e) const {
  return std::any_of(e.timer_at_.begin(), e.timer_at_.end(),
                     [this](int64_t at) { return at >= 0 && at <= frame_; });
}

void World::fire_timers() {
  timers_due_.clear();
  // The queue is drained before any handler runs, so timers set by handlers cannot disturb this
  // loop.
  while (!timer_queue_.empty() && timer_queue_.front().first <= frame_) {
    timers_due_.push_back(timer_queue_.front().second);
    std::pop_heap(timer_queue_.begin(), timer_queue_.end(), kEarliestFirst);
    timer_queue_.pop_back();
  }
  timers_due_.insert(timers_due_.end(), timers_waiting_.begin(), timers_waiting_.end());
  timers_waiting_.clear();
  // An entity with two timers due, or one also waiting from before, is listed more than once;
  // sorting and removing duplicates gives it a single visit.
  std::sort(timers_due_.begin(), timers_due_.end());
  timers_due_.erase(std::unique(timers_due_.begin(), timers_due_.end()), timers_due_.end());
  for (EntityId id : timers_due_) {
    Entity* e = scene_.find_even_if_off(id);  // null once removed
    if (!e) continue;
    for (int n = 0; n < kTimerCount && scene_.live(e); ++n) {
      if (e->timer_at_[n] >= 0 && e->timer_at_[n] <= frame_) {
        // Switched off before the call, so that on_timer can set the same timer again without
        // losing it.
        e->timer_at_[n] = -1;
        e->on_timer(n);
      }
    }
    // Its kind is switched off (or went off meanwhile): what fell due fires once it is back on.
    if (e->alive() && !scene_.live(e) && has_due_timer(*e)) timers_waiting_.push_back(id);
  }
}

void World::handle_input() {
  // Several events may arrive in one frame: an entity created while handling one of them sees
  // none of the later ones until the next frame.
  const size_t n = scene_.entities().size();
  // handling_ is empty here, so input_ starts afresh and events pushed by handlers wait for the
  // next frame. Both vectors keep their capacity.
  handling_.swap(input_);
  for (const InputEvent& event : handling_) {
    if (event.type == InputEvent::Type::key || event.type == InputEvent::Type::pad) {
      const InputEvent::Key key = key_of(event);
      keys_in_use_ = true;
      if (key != InputEvent::Key::none && !on_key(key)) {
        each_of_first(scene_, n, [&](Entity& e) { e.on_key(key); });
      }
    } else if (event.type != InputEvent::Type::focus_lost) {
      handle_pointer(event, n);
    }
  }
  handling_.clear();
  // Runs even without events, so an entity that moves under a resting pointer still gets its enter
  // or leave.
  update_hover(n);
}

void World::handle_pointer(const InputEvent& event, size_t n) {
  pointer_x_ = event.x;
  pointer_y_ = event.y;
  using Type = InputEvent::Type;
  if (event.type == Type::press) {
    keys_in_use_ = false;
    press_x_ = event.x;
    press_y_ = event.y;
  }
  // Every live entity under the pointer hears the event, not just the topmost one.
  each_of_first(scene_, n, [&](Entity& e) {
    if (!e.box().contains(event.x, event.y)) return;
    if (event.type == Type::press) e.on_press();
    if (event.type == Type::release) e.on_release();
    if (event.type == Type::right_release) e.on_right_release();
  });
  if (event.type == Type::release) {
    each_of_first(scene_, n, [](Entity& e) { e.on_release_anywhere(); });
  }
}

void World::update_hover(size_t n) {
  each_of_first(scene_, n, [this](Entity& e) {
    if (!e.hover_events) return;
    const bool inside = e.box().contains(pointer_x_, pointer_y_);
    if (inside == e.pointer_inside_) return;
    e.pointer_inside_ = inside;
    if (inside) {
      e.on_pointer_enter();
    } else {
      e.on_pointer_leave();
    }
  });
}

void World::move_entities() {
  each_entity(scene_, [this](Entity& e) {
    e.vspeed += e.gravity;
    e.move_to(e.x + e.hspeed, e.y + e.vspeed);
    // A path started in frame 100 takes its first step in frame 101.
    if (e.path_.active && e.path_.started < frame_) e.advance_path();
  });
}

void World::check_overlaps() {
  each_entity(scene_, [this](Entity& e) {
    for (KindId kind : e.overlap_kinds) {
      scene_.each(kind, [&](Entity& other) {
        // e is tested again for each pair because an earlier on_overlap may have removed it.
        if (&other != &e && scene_.live(&e) && e.box().overlaps(other.box())) e.on_overlap(other);
      });
    }
  });
}

void World::animate() {
  each_entity(scene_, [](Entity& e) {
    if (!e.sprite_ || e.anim_speed == 0) return;
    e.frame += e.anim_speed;
    if (e.frame >= e.sprite_->frames) {
      // Subtracting keeps the fraction: with 8 frames, 8.5 becomes 0.5, so the speed stays even.
      e.frame -= e.sprite_->frames;
      e.on_animation_end();
    }
  });
}

void World::check_outside() {
  const Box canvas{0, 0, kCanvasWidth, kCanvasHeight};
  each_entity(scene_, [&](Entity& e) {
    // Entities without a box width are never reported; others are told on every frame they spend
    // outside.
    if (e.box_w_ > 0 && !e.box().overlaps(canvas)) e.on_outside_scene();
  });
}

void World::draw(Canvas& canvas) {
  canvas.clear(background());
  draw_order_.clear();
  each_entity(scene_, [this](Entity& e) {
    if (e.visible) draw_order_.push_back(&e);
  });
  std::sort(draw_order_.begin(), draw_order_.end(), [](const Entity* a, const Entity* b) {
    // std::sort is not stable, so the id settles equal depths.
    return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
  });
  for (Entity* e : draw_order_) e->on_draw(canvas);
  draw_over(canvas);
}

void World::change_scene_if_asked() {
  if (pending_scene_.empty()) return;
  if (!scene_name_.empty()) on_scene_leaving();
  scene_name_ = std::move(pending_scene_);
  // Emptied before build_scene, so a change requested while building is kept for a later frame.
  pending_scene_.clear();
  scene_.clear(/*keep_persistent=*/true);  // and the tweens of the entities it frees
  scene_frame_ = 0;
  build_scene(scene_name_);
}

}  // namespace bonbonia
