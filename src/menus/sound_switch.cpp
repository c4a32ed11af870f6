/*
 * Passes a release to switch_sound() only while the button shows.
 */
#include "menus/sound_switch.h"

#include "services/music.h"

namespace bonbonia {

void SoundSwitch::on_release() {
  if (shown()) switch_sound(game());
}

}  // namespace bonbonia
