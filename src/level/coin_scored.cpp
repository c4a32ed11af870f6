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
  set_timer(0, 25);
}

void CoinScored::on_timer(int timer) {
  switch (timer) {
    case 0:
      if (const Entity* target = scene().first(kind_display_coins))
        start_path(target->x, target->y, kFlySpeed);
      break;
    case 5:
      visible = true;
      tween_from_current(*this, TweenProperty::scale, 1.4, 20, Easing::in_out_back);
      set_timer(6, 10);
      break;
    case 6:
      tween_from_current(*this, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
      break;
    default:
      break;
  }
}

}  // namespace bonbonia
