#include "scoring/item_scoreup.h"

#include "core/sprites.h"

namespace bonbonia {
namespace {

// The badge is drawn with its top left here, from the pop-up's position.
constexpr double kBadgeDx = -130;
constexpr double kBadgeDy = -35;
// The special's picture fits inside the badge's pill.
constexpr double kSpecialScale = 0.55;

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
  if (special_picture == 0) return;
  SpriteDraw special{x, y};
  special.xscale = special.yscale = kSpecialScale;
  canvas.sprite(sprites::match_items, special_picture, special);
}

void item_scoreup::report_fields(FieldReport& out) const {
  out.field("special_picture", special_picture);
}

}  // namespace bonbonia
