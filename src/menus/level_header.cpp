/*
 * Puts the city map's header on screen together with a banner carrying the city's name. The header
 * spawns a second instance of the same class at its own position; that one takes the banner
 * branch, waits 30 frames and drops. A release on either leads to the same message box.
 */
#include "menus/level_header.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "menus/cities.h"
#include "menus/menu_motion.h"

namespace bonbonia {
namespace {

constexpr int kHeader = 2;
constexpr int kBanner = 3;
constexpr int kDropAfter = 30;
constexpr double kNameAbove = 10;

}  // namespace

void LevelHeader::on_create() {
  set_sprite(&sprites::main_header);
  frame = picture;
  // Only the header spawns, and it passes kBanner, so the new instance cannot spawn another.
  if (picture == kHeader) {
    depth = -10;
    spawn<LevelHeader>(game(), x, y, kBanner, std::string(city(gs().city_im_viewing).name));
  } else {
    depth = -5;
    set_timer(drop, kDropAfter);
  }
}

void LevelHeader::on_timer(int timer) {
  if (timer == drop) drop_banner(*this);
}

void LevelHeader::on_release() {
  // Header and banner overlap: where both are under the pointer the header answers alone.
  if (picture == kBanner) {
    const Entity* header =
        scene().at_point(kind_level_header, world().pointer_x(), world().pointer_y());
    // Both pictures share one kind, so the lookup may return this very banner; only a different
    // instance makes it give way.
    if (header && header != this) return;
  }
  game().services.message_box("Stars", std::to_string(gs().level_status[1]));
}

void LevelHeader::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  if (picture != kBanner) return;
  const int n = gs().city_im_viewing;
  const int font = n == 2 || n == 3 ? font_medium : font_large;
  canvas.text(extra_text, x, y - kNameAbove,
              TextStyle{font, kWhite, HAlign::centre, VAlign::middle});
}

void LevelHeader::report_fields(FieldReport& out) const {
  out.field("picture", picture);
  out.field("extra_text", extra_text);
}

}  // namespace bonbonia
