/*
 * Runs the hint flash as a chain of timers, each step setting the next: swell, settle, gone. The
 * chain starts only when `show_hint_flash` sets the first timer, so a flash spawned any other way
 * would stay, unmoving, until something removed it.
 */
#include "board/hint_flash.h"

#include "board/items.h"
#include "core/sprites.h"

namespace bonbonia {
namespace {

constexpr double kSwell = 1.1;
constexpr int kSwellFrames = 20;
constexpr int kSettleAfter = 15;
constexpr int kSettleFrames = 30;
constexpr int kGoneAfter = 20;  // cuts the settling short

}  // namespace

void HintFlash::on_create() {
  set_sprite(&sprites::hint_flash);
  set_box(0, 0, 0, 0);  // never in the way of a press
  frame = picture_;
  anim_speed = 0;
}

void HintFlash::on_timer(int timer) {
  switch (timer) {
    case swell:
      swell_ = game().tweens().start(
          TweenDef{id(), TweenProperty::scale, xscale, kSwell, kSwellFrames, Easing::in_out_back});
      set_timer(settle, kSettleAfter);
      break;
    case settle:
      // The swell has 5 of its 20 frames left here; unless stopped, it would work on the scale
      // together with the settling.
      game().tweens().stop(swell_);
      // Starting from the current xscale avoids a jump where the swell was cut.
      game().tweens().start(
          TweenDef{id(), TweenProperty::scale, xscale, 1, kSettleFrames, Easing::in_out_back});
      // Removal comes 20 frames into the 30 of the settling, so the flash goes before that tween
      // ends.
      set_timer(gone, kGoneAfter);
      break;
    case gone:
      scene().remove(*this);
      break;
    default:
      break;
  }
}

void show_hint_flash(Items& block) {
  auto& flash =
      spawn<HintFlash>(block.game(), block.x, block.y, block.block_image, block.picture());
  flash.depth = block.depth - 1;
  flash.set_timer(HintFlash::swell, 1);
}

void HintFlash::report_fields(FieldReport& out) const {
  out.field("block_image", block_image);
}

}  // namespace bonbonia
