#include "scoring/star_score.h"

#include "core/sprites.h"
#include "scoring/tweening.h"
#include "services/particle_bursts.h"

namespace bonbonia {

void star_score::on_create() {
  set_sprite(&sprites::star_score);
  anim_speed = 0;
  frame = kUnlit;
  depth = -1;
}

void star_score::on_timer(int timer) {
  if (timer == 10) {
    frame = kLit;
    sfx1(game(), x, y);
    tween_from_current(*this, TweenProperty::scale, 1.4, 30, Easing::in_out_back);
    set_timer(11, 40);
  } else if (timer == 11) {
    tween_from_current(*this, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
  }
}

}  // namespace bonbonia
