#include "menus/line_up_down.h"

#include "core/sprites.h"

namespace bonbonia {
namespace {

constexpr int kToTheUnlockText = 1;  // the frame that leads on from the city's last button

}  // namespace

void LineUpDown::on_create() {
  set_sprite(&sprites::line_up_down);
  set_box(0, 0, 0, 0);  // the buttons take the taps
  depth = -10;
  if (stretchy == 1) {
    yscale = 1.3;
    frame = kToTheUnlockText;
  }
}

// The stretchy trail is drawn from its button's centre, as every other trail is, so that its
// first dot meets the button's rim; its dots run on down to the unlock text's box.
void LineUpDown::on_draw(Canvas& canvas) {
  SpriteDraw how{x, y, xscale, yscale, angle, tint, alpha, Blend::normal};
  if (stretchy == 1) how.y -= kStretchyBelowItsButton;
  canvas.sprite(sprites::line_up_down, static_cast<int>(frame), how);
}

void LineUpDown::report_fields(FieldReport& out) const {
  out.field("stretchy", stretchy);
}

}  // namespace bonbonia
