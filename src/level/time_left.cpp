/*
 * Shows the seconds left and runs the low-time warning as a chain of timers. check arms itself
 * again until the time is below 10, then hands over to pulse; pulse and shrink then arm each
 * other, and check is not armed again.
 */
#include "level/time_left.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr int kCheckEvery = 60;
constexpr int kWarnBelow = 10;
constexpr double kPulseScale = 1.05;
constexpr int kPulseFrames = 18;  // 0.3 seconds
constexpr int kShrinkAfter = 30;
constexpr int kNextPulseAfter = 20;

}  // namespace

void TimeLeft::on_create() {
  if (gs().level_time <= 0) {
    // Without time on the clock the plaque removes itself before a timer is armed.
    scene().remove(*this);
    return;
  }
  set_sprite(&sprites::time_left);
  frame = 0;
  anim_speed = 0;
  set_timer(check, kCheckEvery);
}

void TimeLeft::on_timer(int timer) {
  switch (timer) {
    case check:
      // 10 seconds left still waits for the next check; 9 starts the pulse one frame later.
      if (gs().level_time < kWarnBelow) {
        set_timer(pulse, 1);
      } else {
        set_timer(check, kCheckEvery);
      }
      break;
    case pulse:
      tween_from_current(*this, TweenProperty::scale, kPulseScale, kPulseFrames,
                         Easing::in_out_back);
      set_timer(shrink, kShrinkAfter);
      break;
    case shrink:
      tween_from_current(*this, TweenProperty::scale, 1, kPulseFrames, Easing::in_out_back);
      // 30 frames to the shrink and 20 to the next pulse make the 50-frame beat. The clock is
      // tested only here, after the shrink has begun, so the last pulse still returns to scale 1.
      if (gs().level_time > 0) set_timer(pulse, kNextPulseAfter);
      break;
    default:
      break;
  }
}

void TimeLeft::stop_pulsing() {
  for (int timer : {check, pulse, shrink}) set_timer(timer, 0);
}

void TimeLeft::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_my_font4, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.5 * xscale;
  // Text is drawn unturned: nothing turns this plaque.
  canvas.text(Label().add(gs().level_time).view(), x, y, style);
}

}  // namespace bonbonia
