#include "menus/lineleftright.h"

#include "core/sprites.h"

namespace bonbonia {

void lineleftright::on_create() {
  set_sprite(&sprites::lineleftright);
  set_box(0, 0, 0, 0);  // the buttons take the taps
  depth = -10;
}

}  // namespace bonbonia
