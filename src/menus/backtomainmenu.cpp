/*
 * Returns to the menu room on a release, and treats the Escape key as that same release.
 */
#include "menus/backtomainmenu.h"

#include "core/sprites.h"

namespace bonbonia {

void backtomainmenu::on_create() {
  set_sprite(&sprites::backtomainmenu);
  depth = -20;
}

void backtomainmenu::on_release() {
  game().goto_scene("menu_room");
}

void backtomainmenu::on_key(InputEvent::Key key) {
  if (key == InputEvent::Key::escape) on_release();
}

}  // namespace bonbonia
