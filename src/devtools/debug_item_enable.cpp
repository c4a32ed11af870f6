/*
 * Each press moves the shared editor mode through 0, 1, 2 and back to 0, and every step shows the
 * mode as the sprite's frame.
 */
#include "devtools/debug_item_enable.h"

#include <algorithm>
#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

void DebugItemEnable::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::debug_item_enable);
  gs().debug_items_enabled = 0;
}

void DebugItemEnable::on_step() {
  frame = std::clamp(gs().debug_items_enabled, 0, 2);
}

void DebugItemEnable::on_release() {
  gs().debug_items_enabled = (gs().debug_items_enabled + 1) % 3;
}

}  // namespace bonbonia
