/*
 * Switches the music on release, once the button is visible.
 */
#include "menus/music_switch.h"

#include "services/music.h"

namespace bonbonia {

void MusicSwitch::on_release() {
  if (shown()) switch_music(game());
}

}  // namespace bonbonia
