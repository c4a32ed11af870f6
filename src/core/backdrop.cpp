#include "core/backdrop.h"

namespace bonbonia {

void draw_still(Entity& entity, Canvas& canvas) {
  canvas.still(true);
  entity.Entity::on_draw(canvas);
  canvas.still(false);
}

void Backdrop::on_create() {
  set_sprite(&sheet_);
  frame = picture_;
  depth = 10000;
  // Never a pointer target, and never "outside the scene".
  set_box(0, 0, 0, 0);
}

void Backdrop::on_draw(Canvas& canvas) {
  draw_still(*this, canvas);
}

}  // namespace bonbonia
