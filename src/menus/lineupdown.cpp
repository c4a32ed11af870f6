#include "menus/lineupdown.h"

#include "core/sprites.h"

namespace bonbonia {

void lineupdown::on_create() {
  set_sprite(&sprites::lineupdown);
  set_box(0, 0, 0, 0);  // the buttons take the taps
  depth = -10;
  if (stretchy == 1) yscale = 1.3;
}

void lineupdown::report_fields(FieldReport& out) const {
  out.field("stretchy", stretchy);
}

}  // namespace bonbonia
