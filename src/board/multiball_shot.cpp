/*
 * Shows a swelling copy of a block, then removes itself. The constructor takes what it needs from
 * the target, so the block may go while the copy lives on.
 */
#include "board/multiball_shot.h"

#include "board/items.h"
#include "core/sprites.h"
#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr double kSwell = 1.3;
constexpr int kSwellFrames = 20;
constexpr int kLife = 50;  // from the start of the swell: the target goes meanwhile

}  // namespace

MultiballShot::MultiballShot(const Items& target)
    : GameEntity(kind_multiball_shot),
      picture(target.picture()),
      block_image(target.block_image),
      target_depth_(target.depth) {}

void MultiballShot::on_create() {
  set_sprite(&sprites::multiball_shot);
  frame = picture;
  anim_speed = 0;
  // One less than the block's depth draws the copy in front of it.
  depth = target_depth_ - 1;
  set_box(0, 0, 0, 0);  // never in the way of a press
  set_timer(swell, 1);
}

void MultiballShot::on_timer(int timer) {
  if (timer == swell) {
    tween_from_current(*this, TweenProperty::scale, kSwell, kSwellFrames, Easing::in_out_back);
    // The swell takes 20 of these 50 frames; the copy then stays at full size.
    set_timer(gone, kLife);
  } else if (timer == gone) {
    scene().remove(*this);
  }
}

void MultiballShot::report_fields(FieldReport& out) const {
  out.field("picture", picture);
  out.field("block_image", block_image);
}

}  // namespace bonbonia
