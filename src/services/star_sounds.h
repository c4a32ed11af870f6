#pragma once

#include <cstdint>
#include <vector>

namespace bonbonia {

// The two star sounds, made here rather than shipped: short bell-like chimes as interleaved
// stereo 16-bit PCM at 44.1 kHz, ready for the audio layer.
inline constexpr int kStarSoundRate = 44100;

// A quick bright two-note ping for a score-bar star.
std::vector<int16_t> star_small_sound_pcm();
// A fuller rising three-note chime for a large star of the end panel.
std::vector<int16_t> star_sound_pcm();

}  // namespace bonbonia
