/*
 * Takes a hidden coin through showing, settling and flying, each stage started by its own timer.
 */
#include "level/coin_scored.h"

#include "core/sprites.h"
#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr double kFlySpeed = 12;

}  // namespace

void CoinScored::on_create() {
  set_sprite(&sprites::coin_scored);
  depth = -120;  // over the end panel
  visible = false;
  // Only a default: fly_in sets the same timer and so replaces it.
  set_timer(fly, 25);
}

void CoinScored::on_timer(int timer) {
  switch (timer) {
    case fly:
      if (const Entity* target = scene().first(kind_display_coins))
        start_path(target->x, target->y, kFlySpeed);
      break;
    case appear:
      visible = true;
      tween_from_current(*this, TweenProperty::scale, 1.4, 20, Easing::in_out_back);
      // Comes halfway through the 20 frames of growth, so the coin settles from the scale it has
      // reached.
      set_timer(settle, 10);
      break;
    case settle:
      tween_from_current(*this, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
      break;
    default:
      break;
  }
}

}  // namespace bonbonia
