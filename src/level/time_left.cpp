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
    scene().remove(*this);
    return;
  }
  set_sprite(&sprites::time_left);
  frame = 0;
  anim_speed = 0;
  set_timer(0, kCheckEvery);
}

void TimeLeft::on_timer(int timer) {
  switch (timer) {
    case 0:
      if (gs().level_time < kWarnBelow) {
        set_timer(5, 1);
      } else {
        set_timer(0, kCheckEvery);
      }
      break;
    case 5:
      tween_from_current(*this, TweenProperty::scale, kPulseScale, kPulseFrames,
                         Easing::in_out_back);
      set_timer(6, kShrinkAfter);
      break;
    case 6:
      tween_from_current(*this, TweenProperty::scale, 1, kPulseFrames, Easing::in_out_back);
      if (gs().level_time > 0) set_timer(5, kNextPulseAfter);
      break;
    default:
      break;
  }
}

void TimeLeft::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_my_font4, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.5 * xscale;
  // Text is drawn unturned: nothing turns this plaque.
  canvas.text(Label().add(gs().level_time).view(), x, y, style);
}

}  // namespace bonbonia
