/*
 * Stays hidden at creation, then a frame later shows itself and spawns its icon 15 units higher,
 * unless level_magic_blocks is 0 or negative.
 */
#include "level/match_special.h"

#include "core/sprites.h"
#include "level/match_this_special_icons.h"

namespace bonbonia {

void MatchSpecial::on_create() {
  set_sprite(&sprites::match_special);
  depth = 10;
  visible = false;
  set_timer(show_goal, 1);
}

void MatchSpecial::on_timer(int timer) {
  if (timer != show_goal || gs().level_magic_blocks <= 0) return;
  visible = true;
  spawn<MatchThisSpecialIcons>(game(), x, y - 15);
}

}  // namespace bonbonia
