#include "core/backdrop.h"

#include "core/sprites.h"

namespace bonbonia {

void backdrop::on_create() {
  set_sprite(&sprites::room_background);
  depth = 10000;
  // Never a pointer target, and never "outside the scene".
  set_box(0, 0, 0, 0);
}

}  // namespace bonbonia
