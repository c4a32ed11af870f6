/*
 * Draws a half-transparent "+50" centred on the entity's position until its single timer, set at
 * creation, removes it 20 frames later.
 */
#include "scoring/plus50.h"

#include "core/fonts.h"

namespace bonbonia {

void Plus50::on_create() {
  depth = -20;
  set_timer(gone, 20);
}

void Plus50::on_timer(int timer) {
  if (timer == gone) scene().remove(*this);
}

void Plus50::on_draw(Canvas& canvas) {
  constexpr Colour kHalfWhite{255, 255, 255, 128};
  canvas.text("+50", x, y, TextStyle{font_large, kHalfWhite, HAlign::centre, VAlign::middle});
}

}  // namespace bonbonia
