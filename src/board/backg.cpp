/*
 * Gives a board cell's background tile its sprite and layer, and draws it still.
 */
#include "board/backg.h"

#include "core/backdrop.h"
#include "core/sprites.h"

namespace bonbonia {

void Backg::on_create() {
  set_sprite(&sprites::backg);
  depth = 60;
}

void Backg::on_draw(Canvas& canvas) {
  draw_still(*this, canvas);
}

}  // namespace bonbonia
