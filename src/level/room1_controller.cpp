/*
 * Sets setup to 0 and resets the level state when created.
 */
#include "level/room1_controller.h"

namespace bonbonia {

void Room1Controller::on_create() {
  gs().setup = 0;
  gs().reset_for_level_start();
}

}  // namespace bonbonia
