/*
 * Draws a rosette with its caption and swells it in two timed steps: creation arms the first, and
 * the first arms the second.
 */
#include "level/medal_score.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "scoring/tweening.h"

namespace bonbonia {

void MedalScore::on_create() {
  set_sprite(&sprites::medal_score);
  depth = -115;
  frame = 0;
  set_timer(swell, 10);
}

void MedalScore::on_timer(int timer) {
  if (timer == swell) {
    tween_from_current(*this, TweenProperty::scale, 1.4, 30, Easing::in_out_back);
    // The 40-frame wait outlasts the 30-frame growth, so settling starts from the full 1.4.
    set_timer(settle, 40);
  } else if (timer == settle) {
    tween_from_current(*this, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
  }
}

void MedalScore::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_small, kBlack, HAlign::centre, VAlign::middle};
  style.scale = xscale;
  canvas.text("Great Score", x, y - 15, style);
}

}  // namespace bonbonia
