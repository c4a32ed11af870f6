/*
 * Sets setup to 0, then initialises the level, when created.
 */
#include "level/room1controller.h"

#include "scenes/scene_table.h"

namespace bonbonia {

void room1controller::on_create() {
  gs().setup = 0;
  intralevel_initialise(game());
}

}  // namespace bonbonia
