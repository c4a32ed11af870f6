/*
 * Plays a bomb's explosion once, then sets `bomb_exploded` and removes itself.
 */
#include "board/bomb_explode.h"

#include "core/sprites.h"

namespace bonbonia {

void BombExplode::on_create() {
  set_sprite(&sprites::bomb_explode);
  anim_speed = 0.2;
  depth = -10;
}

void BombExplode::on_animation_end() {
  gs().bomb_exploded = 1;
  scene().remove(*this);
}

}  // namespace bonbonia
