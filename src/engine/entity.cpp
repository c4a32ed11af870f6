/*
 * Implements the shared behaviour of scene entities: default drawing, collision box, timers and
 * straight paths. Timers and paths rely on the world's frame counter, so the entity needs its
 * world before either is started.
 */
#include "engine/entity.h"

#include <algorithm>
#include <cmath>

#include "engine/cell_index.h"
#include "engine/world.h"

namespace bonbonia {

void Entity::on_draw(Canvas& canvas) {
  if (!sprite_) return;
  SpriteDraw how{x, y, xscale, yscale, angle, tint, alpha, Blend::normal};
  // The animation frame is truncated, so 2.9 still draws frame 2.
  canvas.sprite(*sprite_, static_cast<int>(frame), how);
}

void Entity::set_sprite(const SpriteSheet* sheet) {
  sprite_ = sheet;
  // Removing the sprite leaves the previous collision box in place.
  if (sheet) set_box(sheet->width, sheet->height, sheet->origin_x, sheet->origin_y);
}

void Entity::set_box(double width, double height, double origin_x, double origin_y) {
  box_w_ = width;
  box_h_ = height;
  box_ox_ = origin_x;
  box_oy_ = origin_y;
  if (filed_in_) file_again();
}

void Entity::file_again() {
  filed_in_->file(*this);
}

void Entity::set_timer(int n, int frames) {
  // Stored as an absolute frame: 5 frames from frame 100 gives 105.
  timer_at_[n] = frames > 0 ? world_->frame() + frames : -1;
  if (frames > 0) world_->schedule_timer(*this, timer_at_[n]);
}

int Entity::timer_left(int n) const {
  if (timer_at_[n] < 0) return -1;
  // Overdue (its kind was switched off): it fires as soon as the kind is back on.
  return static_cast<int>(std::max<int64_t>(0, timer_at_[n] - world_->frame()));
}

void Entity::start_path(double to_x, double to_y, double speed) {
  path_ =
      PathState{true, x, y, to_x, to_y, speed, std::hypot(to_x - x, to_y - y), 0, world_->frame()};
}

void Entity::advance_path() {
  path_.travelled += path_.speed;
  if (path_.travelled >= path_.length) {
    move_to(path_.x1, path_.y1);
    // Cleared before the handler runs, so the handler can start another path without it being
    // switched off here.
    path_.active = false;
    on_path_end();
    return;
  }
  const double t = path_.travelled / path_.length;
  // Interpolating from the fixed start point keeps rounding from building up over the steps.
  move_to(path_.x0 + (path_.x1 - path_.x0) * t, path_.y0 + (path_.y1 - path_.y0) * t);
}

}  // namespace bonbonia
