/*
 * Chooses the map's caption once, at creation, and sets the next-city arrow's frame to match.
 */
#include "menus/unlock_header_text.h"

#include "core/fonts.h"
#include "menus/cities.h"

namespace bonbonia {

void UnlockHeaderText::on_create() {
  depth = -10;
  const City& c = city(gs().city_im_viewing);
  // The city's last level must itself be passed: with a last of 18, level 18 is still locked and
  // 19 is complete.
  const bool complete = gs().level > c.last;
  my_text = complete ? c.complete_text : c.locked_text;
  if (Entity* next = scene().first(kind_level_next_city)) next->frame = complete ? 0 : 1;
}

void UnlockHeaderText::on_draw(Canvas& canvas) {
  canvas.round_rect(x - 280, y - 55, x + 280, y + 50, 24, kWhite, false);
  TextStyle style{font_medium, kBlack, HAlign::centre, VAlign::middle};
  style.wrap_width = 600;
  style.line_spacing = 50;
  canvas.text(my_text, x, y, style);
}

void UnlockHeaderText::report_fields(FieldReport& out) const {
  out.field("my_text", my_text);
}

}  // namespace bonbonia
