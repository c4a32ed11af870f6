/*
 * Lights a star in three timed steps: light brings it to the front, shine plays the effects and
 * starts the growth, and settle shrinks it back.
 */
#include "level/star_large.h"

#include "core/sprites.h"
#include "scoring/tweening.h"
#include "services/particle_bursts.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

constexpr int kSoundPriority = 20;
constexpr int kFront = -130;  // over the panel, its buttons and the flying coins

}  // namespace

void StarLarge::on_create() {
  set_sprite(&sprites::star_large);
  depth = -115;
  frame = kUnlit;
}

void StarLarge::on_timer(int timer) {
  switch (timer) {
    case light:
      depth = kFront;
      frame = kLit;
      // The plain lit picture shows for one frame before the shining one replaces it.
      set_timer(shine, 1);
      break;
    case shine:
      frame = kShining;
      if (gs().sound_enabled == 1) game().audio.play(star_sound, kSoundPriority, false);
      show_some_star_sprinkles(game(), x, y);
      tween_from_current(*this, TweenProperty::scale, 1.3, 20, Easing::in_out_back);
      // Longer than the 20-frame growth, so settling starts from the full 1.3.
      set_timer(settle, 30);
      break;
    case settle:
      tween_from_current(*this, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
      break;
    default:
      break;
  }
}

}  // namespace bonbonia
