#include "scoring/item_score_up.h"

#include "core/sprites.h"

namespace bonbonia {
namespace {

// The badge is drawn with its top left here, from the pop-up's position.
constexpr double kBadgeDx = -130;
constexpr double kBadgeDy = -35;
// The special's picture fits inside the badge's pill.
constexpr double kSpecialScale = 0.55;

}  // namespace

void ItemScoreUp::on_create() {
  RisingPopup::on_create();
  const SpriteSheet& badge = sprites::plus_plus;
  set_area(badge.width, badge.height, -kBadgeDx, -kBadgeDy);
  overlap_kinds = {kind_item_score_up, kind_super_bonus};
  ++gs().i_just_scored_some_points;
}

void ItemScoreUp::on_overlap(Entity& other) {
  if (other.kind() == kind_super_bonus) {
    push(-1);
  } else {
    give_way(other, +1);
  }
}

void ItemScoreUp::on_draw(Canvas& canvas) {
  canvas.sprite(sprites::plus_plus, 0, SpriteDraw{x + kBadgeDx, y + kBadgeDy});
  if (special_picture == 0) return;
  SpriteDraw special{x, y};
  special.xscale = special.yscale = kSpecialScale;
  canvas.sprite(sprites::match_items, special_picture, special);
}

void ItemScoreUp::report_fields(FieldReport& out) const {
  out.field("special_picture", special_picture);
}

}  // namespace bonbonia
