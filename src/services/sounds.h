#pragma once

#include <string>
#include <string_view>

namespace bonbonia {

// The game's sounds by the numbers the audio layer plays them under: the two star sounds and
// the four music tunes (tune n is sound tune0 + n).
enum Sound : int { star_small_sound, star_sound, tune0, tune1, tune2, tune3, sound_count };

inline constexpr int kTuneCount = 4;

std::string_view sound_name(int sound);

// The file of tune n below the shipped data folder, e.g. "music/tune2.ogg".
std::string tune_file(int n);

}  // namespace bonbonia
