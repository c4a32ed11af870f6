/*
 * Starts the tweens behind the menus' motions. A two-part motion is not chained here: the caller's
 * timer must start the second half.
 */
#include "menus/menu_motion.h"

#include "engine/entity.h"
#include "engine/world.h"
#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr double kBannerDrop = 88;
constexpr int kDropFrames = 60;
constexpr int kHoverFrames = 18;  // 0.3 seconds

}  // namespace

void drop_banner(Entity& e) {
  // Measured from the present y, so a second call would aim 88 units lower still.
  tween_from_current(e, TweenProperty::y, e.y + kBannerDrop, kDropFrames, Easing::out_bounce);
}

void pulse_out(Entity& e) {
  // Takes 20 frames, so a PulseTimers hold below that would start the settling before the swell is
  // done.
  tween_from_current(e, TweenProperty::scale, 1.1, 20, Easing::in_out_back);
}

void pulse_back(Entity& e) {
  tween_from_current(e, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
}

void hover_grow(Entity& e) {
  tween_from_current(e, TweenProperty::scale, 1.25, kHoverFrames, Easing::in_out_back);
}

void hover_shrink(Entity& e) {
  tween_from_current(e, TweenProperty::scale, 1, kHoverFrames, Easing::in_out_back);
}

void blink_dim(Entity& e) {
  // Starts from a fixed alpha of 1, unlike the others, so a tap in mid-blink jumps to full before
  // dimming.
  e.world().tweens().start(
      TweenDef{e.id(), TweenProperty::alpha, 1, 0.7, kBlinkFrames, Easing::in_out_quad});
}

void blink_back(Entity& e) {
  tween_from_current(e, TweenProperty::alpha, 1, kBlinkFrames, Easing::in_out_quad);
}

}  // namespace bonbonia
