/*
 * Leaves for the main menu. Escape goes through on_release, so the key and the tap cannot come to
 * do different things.
 */
#include "menus/back_to_main_menu.h"

#include "core/sprites.h"

namespace bonbonia {

void BackToMainMenu::on_create() {
  set_sprite(&sprites::back_to_main_menu);
  depth = -20;
}

void BackToMainMenu::on_release() {
  game().goto_scene("menu_room");
}

void BackToMainMenu::on_key(InputEvent::Key key) {
  if (key == InputEvent::Key::escape) on_release();
}

FocusPlace BackToMainMenu::focus_place() const {
  return {kSceneLayer, false};
}

}  // namespace bonbonia
