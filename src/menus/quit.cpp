/*
 * Reports the quit, then opens the menu; hidden buttons ignore releases.
 */
#include "menus/quit.h"

#include "services/game_service.h"

namespace bonbonia {

void Quit::on_release() {
  if (!shown()) return;
  send_game_event(game(), "Quit_level");
  game().goto_scene("menu_room");
}

}  // namespace bonbonia
