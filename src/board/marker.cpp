/*
 * Gives swap markers a blank, still picture and removes them all in one call.
 */
#include "board/marker.h"

#include "core/sprites.h"

namespace bonbonia {

void Marker::on_create() {
  set_sprite(&sprites::match_items);
  frame = 0;  // blank
  anim_speed = 0;
}

void remove_markers(Game& game) {
  game.scene().remove_all(kind_marker);
}

}  // namespace bonbonia
