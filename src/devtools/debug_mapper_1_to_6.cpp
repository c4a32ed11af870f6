#include "devtools/debug_mapper_1_to_6.h"

#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

void DebugMapper1To6::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::match_items);
  // A block's picture, at the size of the row's other tools.
  xscale = yscale = kToolScale;
  set_box(60, 60, 30, 30);
  frame = item + 6 * gs().debug_items_set;
}

void DebugMapper1To6::on_step() {
  GameState& s = gs();
  frame = item + 6 * s.debug_items_set;
  if (s.debug_items_enabled == 1) s.debug_items_next = static_cast<int>(frame);
}

void DebugMapper1To6::on_release() {
  item = item % 6 + 1;
}

void DebugMapper1To6::report_fields(FieldReport& out) const {
  out.field("item", item);
}

}  // namespace bonbonia
