/*
 * Shows a city's star count as text over a sprite. The text is fetched once, on creation, and
 * on_draw reuses it, so nothing here picks up a later change. A release only reports an event.
 */
#include "menus/level_stars.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "menus/cities.h"
#include "services/game_service.h"

namespace bonbonia {

void LevelStars::on_create() {
  set_sprite(&sprites::level_stars);
  depth = -20;
  stars_text = get_stars_scored_on_city(game());
}

void LevelStars::on_release() {
  send_game_event(game(), "Strange_user_clicked_stars");
}

void LevelStars::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_large, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.6;
  canvas.text(stars_text, x, y, style);
}

void LevelStars::report_fields(FieldReport& out) const {
  out.field("stars_text", stars_text);
}

}  // namespace bonbonia
