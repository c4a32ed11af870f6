/*
 * Raises the level in the game state by one on a press and enters the level scene again to play
 * it.
 */
#include "devtools/debug_skip_level.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

void DebugSkipLevel::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::debug_skip_level);
}

void DebugSkipLevel::on_release() {
  GameState& s = gs();
  s.current_level += 1;
  // Must be set before the scene change, since tools created with debugmode at 0 remove
  // themselves.
  s.debugmode = 1;
  s.level = s.current_level;  // saved with the next save of progress
  game().goto_scene("level1_room");
}

void DebugSkipLevel::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text("+1", x, y,
              TextStyle{.font = font_medium,
                        .colour = kWhite,
                        .halign = HAlign::centre,
                        .valign = VAlign::middle});
}

}  // namespace bonbonia
