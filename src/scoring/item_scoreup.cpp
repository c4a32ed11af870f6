/*
 * Shows a rising badge with an optional number and raises the shared chain count by one as it is
 * created. Overlaps move it: a superbonus pushes it up, while of two item_scoreup badges the lower
 * one moves down.
 */
#include "scoring/item_scoreup.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"

namespace bonbonia {
namespace {

// The badge is drawn with its top left here, from the pop-up's position.
constexpr double kBadgeDx = -130;
constexpr double kBadgeDy = -35;

}  // namespace

void item_scoreup::on_create() {
  rising_popup::on_create();
  const SpriteSheet& badge = sprites::plusplus;
  // The origin is the negated draw offset, so the box matches the picture: left edge at x - 130,
  // top at y - 35.
  set_area(badge.width, badge.height, -kBadgeDx, -kBadgeDy);
  overlap_kinds = {kind_item_scoreup, kind_superbonus};
  ++gs().i_just_scored_some_points;
}

void item_scoreup::on_overlap(Entity& other) {
  if (other.kind() == kind_superbonus) {
    push(-1);
  } else {
    give_way(other, +1);
  }
}

void item_scoreup::on_draw(Canvas& canvas) {
  canvas.sprite(sprites::plusplus, 0, SpriteDraw{x + kBadgeDx, y + kBadgeDy});
  if (bonus_score == 0) return;
  const TextStyle style{font_myFont2, kWhite, HAlign::centre, VAlign::middle};
  canvas.text(Label().add("+").add(bonus_score).view(), x, y, style);
}

void item_scoreup::report_fields(FieldReport& out) const {
  out.field("bonus_score", bonus_score);
}

}  // namespace bonbonia
