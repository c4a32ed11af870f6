/*
 * Holds a marker on its unlit frame until the light timer swaps in the lit one, with a burst, a
 * swell and, if enabled, a sound.
 */
#include "scoring/star_score.h"

#include "core/sprites.h"
#include "scoring/tweening.h"
#include "services/particle_bursts.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

constexpr int kSoundPriority = 20;

}  // namespace

void StarScore::on_create() {
  set_sprite(&sprites::star_score);
  anim_speed = 0;
  frame = kUnlit;
  depth = -1;
}

void StarScore::on_timer(int timer) {
  if (timer == light) {
    frame = kLit;
    if (gs().sound_enabled == 1) game().audio.play(star_small_sound, kSoundPriority, false);
    sfx1(game(), x, y);
    tween_from_current(*this, TweenProperty::scale, 1.4, 30, Easing::in_out_back);
    // The 30-frame swell is over by then and has held its size for 10 frames.
    set_timer(settle, 40);
  } else if (timer == settle) {
    tween_from_current(*this, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
  }
}

}  // namespace bonbonia
