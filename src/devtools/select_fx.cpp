/*
 * Steps through the effect numbers, one per release, and draws the current one over its own
 * sprite.
 */
#include "devtools/select_fx.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"
#include "engine/label.h"

namespace bonbonia {

void SelectFx::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::select_fx);
}

void SelectFx::on_release() {
  // Wraps at the end: from 8, (8 + 1) % 9 gives 0, so the value stays within 0 to 8.
  current_fx = (current_fx + 1) % 9;
}

void SelectFx::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text(Label().add(current_fx).view(), x, y,
              TextStyle{.font = font_medium,
                        .colour = kWhite,
                        .halign = HAlign::centre,
                        .valign = VAlign::middle});
}

void SelectFx::report_fields(FieldReport& out) const {
  out.field("current_fx", current_fx);
}

}  // namespace bonbonia
