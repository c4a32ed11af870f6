#pragma once

namespace bonbonia {

// ALSA writes its complaints (eight lines on a machine without a sound card) straight to
// standard error, where the player reads them as the game's own. Once this is called they are
// dropped; the game's one "no sound" line still says what matters. Call it before the sound
// device is first opened. Without ALSA on the machine it does nothing.
void drop_alsa_messages();

}  // namespace bonbonia
