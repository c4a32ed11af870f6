/*
 * Each press moves a shared setting through 0, 1, 2 and back to 0, drawn as a mark on the tool;
 * DebugMapper1To6 adds six pictures per step to its colour.
 */
#include "devtools/debug_h_v_n_set.h"

#include <algorithm>

#include "core/fonts.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

void DebugHVNSet::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::debug_h_v_n_set);
  gs().debug_items_set = 0;
  gs().debug_items_enabled = 0;
}

void DebugHVNSet::on_release() {
  gs().debug_items_set = (gs().debug_items_set + 1) % 3;
}

void DebugHVNSet::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  constexpr std::string_view kMarks[] = {"-", "H", "V"};
  // The value indexes a table of three marks, so it is clamped to stay inside.
  const int set = std::clamp(gs().debug_items_set, 0, 2);
  canvas.text(kMarks[set], x, y,
              TextStyle{.font = font_large,
                        .colour = kWhite,
                        .halign = HAlign::centre,
                        .valign = VAlign::middle,
                        .scale = 1.5});
}

}  // namespace bonbonia
