#include "board/item_border.h"

#include "core/backdrop.h"
#include "core/sprites.h"

namespace bonbonia {

void ItemBorder::on_create() {
  set_sprite(&sprites::item_border);
  frame = picture_;
  depth = 50;
  set_timer(remember_image, 60);
}

void ItemBorder::on_timer(int timer) {
  if (timer == remember_image) old_image = static_cast<int>(frame);
}

void ItemBorder::on_draw(Canvas& canvas) {
  draw_still(*this, canvas);
}

void ItemBorder::restore_old_image() {
  // A block removed in the first second, before the tile knows its picture, leaves it as is.
  if (old_image >= 0) frame = old_image;
}

void ItemBorder::report_fields(FieldReport& out) const {
  out.field("old_image", old_image);
}

}  // namespace bonbonia
