#include "menus/line_left_right.h"

#include "core/sprites.h"

namespace bonbonia {

void LineLeftRight::on_create() {
  set_sprite(&sprites::line_left_right);
  set_box(0, 0, 0, 0);  // the buttons take the taps
  depth = -10;
}

}  // namespace bonbonia
