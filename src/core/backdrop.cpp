#include "core/backdrop.h"

namespace bonbonia {

void backdrop::on_create() {
  set_sprite(&sheet_);
  frame = picture_;
  depth = 10000;
  // Never a pointer target, and never "outside the scene".
  set_box(0, 0, 0, 0);
}

}  // namespace bonbonia
