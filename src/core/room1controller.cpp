/*
 * Applies the level-start resets as soon as the entity is created.
 */
#include "core/room1controller.h"

#include "core/scenes.h"

namespace bonbonia {

void room1controller::on_create() {
  gs().setup = 0;
  intralevel_initialise(game());
}

}  // namespace bonbonia
