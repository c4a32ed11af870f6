#include "devtools/debug_mapper_1_to_6.h"

#include "board/items.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {
namespace {

// The painted set picks plain blocks, horizontal or vertical line specials, six colours each.
int painted_picture(int colour, int set) {
  return colour + kColours * set;
}

}  // namespace

void DebugMapper1To6::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::match_items);
  // A block's picture, at the size of the row's other tools.
  xscale = yscale = kToolScale;
  set_box(60, 60, 30, 30);
  frame = painted_picture(item, gs().debug_items_set);
}

void DebugMapper1To6::on_step() {
  GameState& s = gs();
  frame = painted_picture(item, s.debug_items_set);
  if (s.debug_items_enabled == 1) s.debug_items_next = static_cast<int>(frame);
}

void DebugMapper1To6::on_release() {
  item = item % kColours + 1;
}

void DebugMapper1To6::report_fields(FieldReport& out) const {
  out.field("item", item);
}

}  // namespace bonbonia
