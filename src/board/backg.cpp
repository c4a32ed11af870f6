/*
 * Sets up a still background picture at depth 60 and draws it unchanged.
 */
#include "board/backg.h"

#include "core/backdrop.h"
#include "core/sprites.h"

namespace bonbonia {

void backg::on_create() {
  set_sprite(&sprites::backg);
  depth = 60;
}

void backg::on_draw(Canvas& canvas) {
  draw_still(*this, canvas);
}

}  // namespace bonbonia
