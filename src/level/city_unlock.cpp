/*
 * Pulses the badge with two timers that set each other: it grows to 1.1, shrinks back, and starts
 * again every 60 frames (40 + 20).
 */
#include "level/city_unlock.h"

#include "core/sprites.h"
#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr int kFirstPulse = 20;
constexpr int kGrowFrames = 20;
// Longer than kGrowFrames, so the badge holds its full size before shrinking.
constexpr int kBackAfter = 40;
constexpr int kBackFrames = 15;
constexpr int kNextPulse = 20;

}  // namespace

void CityUnlock::on_create() {
  set_sprite(&sprites::city_unlock);
  depth = -115;
  set_timer(grow, kFirstPulse);
}

void CityUnlock::on_timer(int timer) {
  if (timer == grow) {
    tween_from_current(*this, TweenProperty::scale, 1.1, kGrowFrames, Easing::in_out_back);
    set_timer(shrink_back, kBackAfter);
  } else if (timer == shrink_back) {
    tween_from_current(*this, TweenProperty::scale, 1, kBackFrames, Easing::in_out_bounce);
    set_timer(grow, kNextPulse);
  }
}

}  // namespace bonbonia
