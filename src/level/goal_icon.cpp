/*
 * Draws a goal's picture with a made/required count and reacts to flying blocks. An overlapping
 * block is removed and starts a timer chain, swell then settle, that scales the icon up and back;
 * subclasses supply the counts through made(), required() and shown_made().
 */
#include "level/goal_icon.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "scoring/tweening.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr double kTextBelow = 45;
constexpr double kTickScale = 0.9;
constexpr double kCatchBelow = 10;  // a flying block is taken in above this much under the icon
constexpr double kGrowScale = 1.3;
constexpr int kGrowFrames = 20;
constexpr int kShrinkAfter = 20;
constexpr int kShrinkFrames = 15;

}  // namespace

void GoalIcon::on_create() {
  set_sprite(&sprites::match_these_icons);
  frame = picture_;
  anim_speed = 0;
  overlap_kinds = {kind_items_flash};
}

void GoalIcon::on_overlap(Entity& other) {
  // y grows downwards: an icon at 1090 ignores a block until its y is less than 1100.
  if (other.y >= y + kCatchBelow) return;
  scene().remove(other);
  set_timer(swell, 1);
}

void GoalIcon::on_timer(int timer) {
  if (timer == swell) {
    show_some_star_sprinkles(game(), x, y);
    tween_from_current(*this, TweenProperty::scale, kGrowScale, kGrowFrames, Easing::in_out_back);
    // The same length as kGrowFrames, so the shrink begins as the growth ends.
    set_timer(settle, kShrinkAfter);
  } else if (timer == settle) {
    tween_from_current(*this, TweenProperty::scale, 1, kShrinkFrames, Easing::in_out_bounce);
  }
}

void GoalIcon::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text(Label().add(shown_made()).add("/").add(required()).view(), x, y + kTextBelow,
              TextStyle{font_medium, kWhite, HAlign::centre, VAlign::top});
  // Tests made() rather than shown_made(), so an overridden display count does not move the tick.
  if (made() >= required()) {
    SpriteDraw over{x, y};
    over.xscale = over.yscale = kTickScale;
    canvas.sprite(sprites::tick, picture_, over);
  }
}

}  // namespace bonbonia
