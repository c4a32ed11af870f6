#include "board/items_flash.h"

#include "board/items_destroyed.h"
#include "board/level_control.h"
#include "core/sprites.h"

namespace bonbonia {

void ItemsFlash::on_create() {
  set_sprite(&sprites::match_items);
  frame = picture_;
  anim_speed = 0;
  depth = -30;
  set_timer(fly, 2);
}

void ItemsFlash::on_timer(int timer) {
  if (timer != fly) return;
  // A line special's picture is not its colour's, so the icon is found by colour.
  const int colour = colour_of_picture(picture_);
  const LevelHooks& hooks = level_hooks(game());
  const Entity* icon = hooks.colour_goal_icon ? hooks.colour_goal_icon(game(), colour) : nullptr;
  // Toward the scene's origin when the level shows no such icon.
  start_path(icon ? icon->x : 0, icon ? icon->y : 0, 12);
}

}  // namespace bonbonia
