/*
 * Runs a pop-up's life on timers: it is created hidden and already rising, shown at the first
 * slow-down and removed at the end. Meanwhile two timers keep setting each other to pulse the
 * scale. Each step resizes the overlap box to match.
 */
#include "scoring/rising_popup.h"

#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr double kRiseSpeed = -4;
constexpr double kSlowing = 0.2;
constexpr int kShowAfter = 25;
constexpr int kSlowEvery = 4;
constexpr int kLife = 80;
constexpr double kPushStep = 20;
constexpr int kPulseFrames = 18;  // 0.3 seconds

}  // namespace

void RisingPopup::on_create() {
  vspeed = kRiseSpeed;
  visible = false;
  depth = -20;
  set_timer(slow_down, kShowAfter);
  set_timer(gone, kLife);
  set_timer(swell, 1);
}

void RisingPopup::on_step() {
  // Scales from the stored full size each time, so the pulse never compounds.
  set_box(area_w_ * xscale, area_h_ * yscale, area_ox_ * xscale, area_oy_ * yscale);
}

void RisingPopup::on_timer(int timer) {
  switch (timer) {
    case slow_down:
      visible = true;
      // Steps at frames 25, 29 and so on to 77 make 14, so the speed ends near -1.2, still upward.
      vspeed += kSlowing;
      set_timer(slow_down, kSlowEvery);
      break;
    case gone:
      scene().remove(*this);
      break;
    case swell:
      tween_from_current(*this, TweenProperty::scale, 1.25, kPulseFrames, Easing::in_out_back);
      set_timer(shrink, 5);
      break;
    case shrink:
      tween_from_current(*this, TweenProperty::scale, 0.9, kPulseFrames, Easing::in_out_back);
      set_timer(swell, 2);
      break;
    default:
      break;
  }
}

void RisingPopup::set_area(double width, double height, double origin_x, double origin_y) {
  area_w_ = width;
  area_h_ = height;
  area_ox_ = origin_x;
  area_oy_ = origin_y;
  set_box(width, height, origin_x, origin_y);
}

void RisingPopup::push(int dir) {
  y += kPushStep * dir;
}

void RisingPopup::give_way(const Entity& other, int dir) {
  // With dir +1 and pop-ups at y 300 and 320, only the one at 320 moves, to 340.
  const bool on_that_side = dir > 0 ? y > other.y : y < other.y;
  if (on_that_side || (y == other.y && id() > other.id())) push(dir);
}

}  // namespace bonbonia
