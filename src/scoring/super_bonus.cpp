/*
 * Maps a code to a banner picture, an offset and a points text. The same lookup sizes the overlap
 * area at creation and drives the drawing, so the two agree. Creation also pulses the score bar's
 * text if the scene has a bar, and removal clears the shared chain count.
 */
#include "scoring/super_bonus.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "scoring/score_bar.h"

namespace bonbonia {
namespace {

constexpr double kPointsDx = 20;
constexpr double kPointsDy = 120;
constexpr double kLowBanner = 200;  // special blocks' banners sit lower than chain bonuses'

}  // namespace

BonusBanner banner_for(int soup) {
  using namespace sprites;
  if (soup == 3) return {&nice_one, 0, nullptr};
  if (soup == 4) return {&sweet_score, 0, "+200"};
  if (soup == 5) return {&scrumpy, 0, "+300"};
  if (soup == 6) return {&scrumpy, 0, "+400"};
  if (soup >= 7 && soup <= 89) return {&scrumpy, 0, "+500"};
  if (soup == 90) return {&linetastic, kLowBanner, "+450"};
  if (soup == 91) return {&linetastic, kLowBanner, "+5000"};
  if (soup == 92) return {&linetastic, kLowBanner, "+1000"};
  if (soup >= 99) return {&linetastic, kLowBanner, "+350"};
  // Codes no branch takes, such as 2 or 93 to 98, get an empty banner, so nothing is drawn.
  return {};
}

void SuperBonus::on_create() {
  RisingPopup::on_create();
  // It pushes other banners with the banner it shows.
  const BonusBanner banner = banner_for(soup);
  if (const SpriteSheet* p = banner.picture) {
    // Taking dy off the origin moves the box down with the picture: 200 units lower for a dy of
    // 200.
    set_area(p->width, p->height, p->origin_x, p->origin_y - banner.dy);
  }
  overlap_kinds = {kind_super_bonus};
  if (auto* bar = static_cast<ScoreBar*>(scene().first(kind_score_bar))) bar->pulse_score();
}

void SuperBonus::on_overlap(Entity& other) {
  // The direction is up, so of two overlapping banners the higher one moves.
  give_way(other, -1);
}

void SuperBonus::on_remove() {
  gs().i_just_scored_some_points = 0;
}

void SuperBonus::on_draw(Canvas& canvas) {
  const BonusBanner banner = banner_for(soup);
  if (banner.picture) canvas.sprite(*banner.picture, 0, SpriteDraw{x, y + banner.dy});
  if (!banner.points) return;
  const TextStyle style{font_my_font2, kWhite, HAlign::centre, VAlign::middle};
  canvas.text(banner.points, x + kPointsDx, y + banner.dy + kPointsDy, style);
}

void SuperBonus::report_fields(FieldReport& out) const {
  out.field("soup", soup);
}

}  // namespace bonbonia
