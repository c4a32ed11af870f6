/*
 * Reports the restart, then enters the level scene again; hidden buttons do nothing.
 */
#include "menus/restart.h"

#include "services/game_service.h"

namespace bonbonia {

void Restart::on_release() {
  if (!shown()) return;
  send_game_event(game(), "Restarted_level");
  game().goto_scene("level1_room");
}

}  // namespace bonbonia
