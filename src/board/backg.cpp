#include "board/backg.h"

#include "core/sprites.h"

namespace bonbonia {

void backg::on_create() {
  set_sprite(&sprites::backg);
  depth = 60;
}

}  // namespace bonbonia
