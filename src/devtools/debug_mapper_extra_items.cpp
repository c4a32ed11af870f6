/*
 * Steps through a ring of five block pictures, one per press, and puts the new choice into the
 * shared state as debug_items_next_special while showing it as the tool's own frame.
 */
#include "devtools/debug_mapper_extra_items.h"

#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

void DebugMapperExtraItems::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::match_items);
  // A block's picture, at the size of the row's other tools.
  xscale = yscale = kToolScale;
  set_box(60, 60, 30, 30);
  frame = special_item;
}

void DebugMapperExtraItems::on_release() {
  switch (special_item) {
    case picture::bomb_of_colour_1:
      special_item = picture::crate;
      break;
    case picture::crate:
      special_item = picture::magic_cherry;
      break;
    case picture::magic_cherry:
      special_item = picture::multiball;
      break;
    case picture::multiball:
      special_item = picture::nine_block;
      break;
    // Closes the ring: the nine-block, or any value not listed above, leads back to the bomb.
    default:
      special_item = picture::bomb_of_colour_1;
  }
  gs().debug_items_next_special = special_item;
  frame = special_item;
}

void DebugMapperExtraItems::report_fields(FieldReport& out) const {
  out.field("special_item", special_item);
}

}  // namespace bonbonia
