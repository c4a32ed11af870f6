#include "board/selected.h"

#include "core/sprites.h"

namespace bonbonia {

void Selected::on_create() {
  set_sprite(&sprites::selected);
  anim_speed = 0.4;
  depth = -20;
  set_box(0, 0, 0, 0);  // never in the way of a press
}

}  // namespace bonbonia
