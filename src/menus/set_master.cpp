/*
 * Animates the settings fan's buttons in and out with one chain of timers. appear pops the button,
 * settle brings it back to normal size, and go removes it. fold() sends it through the same chain
 * again, and the folding flag is what lets settle lead on to go. With a delay of 10, a folded
 * button pops at 10, settles at 40 and is removed at 55.
 */
#include "menus/set_master.h"

#include "core/sprites.h"
#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr int kPopFrames = 30;
constexpr int kSettleFrames = 15;
constexpr int kOffMark = 5;
constexpr Colour kOffRed{230, 30, 40, 255};

}  // namespace

void SetMaster::on_create() {
  set_sprite(&sprites::settings);
  frame = picture;
  depth = -310;
  visible = false;
  set_timer(appear, delay);
}

void SetMaster::fold() {
  if (folding == 1) return;
  folding = 1;
  // Cancels a settle left from the opening pop; with folding set, it would start the removal too
  // early.
  set_timer(settle, -1);
  set_timer(appear, delay);
}

void SetMaster::pop() {
  visible = true;
  tween_from_current(*this, TweenProperty::scale, 1.2, kPopFrames, Easing::in_out_back);
  set_timer(settle, kPopFrames);
}

void SetMaster::on_timer(int timer) {
  switch (timer) {
    case appear:
      pop();
      break;
    case settle:
      tween_from_current(*this, TweenProperty::scale, 1, kSettleFrames, Easing::in_out_bounce);
      if (folding == 1) set_timer(go, kSettleFrames);
      break;
    case go:
      scene().remove(*this);
      break;
    default:
      break;
  }
}

void SetMaster::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  const int* on = switch_shown();
  // No switch, or one that is on, needs no mark; only a value of 0 draws it.
  if (!on || *on != 0) return;
  canvas.sprite(sprites::settings, kOffMark, SpriteDraw{x, y, xscale, yscale, 0, kOffRed, alpha});
}

void SetMaster::report_fields(FieldReport& out) const {
  out.field("delay", delay);
  out.field("folding", folding);
}

FocusPlace SetMaster::focus_place() const {
  if (!shown() || folding == 1) return {};
  return {kFanLayer, kind() == kind_restart};
}

}  // namespace bonbonia
