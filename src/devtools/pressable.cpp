/*
 * A release runs the crate placement for the current level, while each step shows frame 1 if
 * either of two busy flags is set, else frame 0.
 */
#include "devtools/pressable.h"

#include "board/start_placements.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

void Pressable::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::pressable);
}

void Pressable::on_step() {
  const GameState& s = gs();
  frame = s.block_user_input == 1 || s.in_processes_of_tiles_moving_or_swapping == 1 ? 1 : 0;
}

void Pressable::on_release() {
  level_start_boxtag_placement(game(), gs().current_level);
}

}  // namespace bonbonia
