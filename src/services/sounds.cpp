/*
 * Turns sound numbers into printable names and tune numbers into file paths.
 */
#include "services/sounds.h"

#include <array>

namespace bonbonia {

std::string_view sound_name(int sound) {
  static constexpr std::array<std::string_view, sound_count> kNames = {
      "star_small_sound", "star_sound", "tune0", "tune1", "tune2", "tune3"};
  // sound_count is itself one past the last name, so it is refused too.
  if (sound < 0 || sound >= sound_count) return "unknown";
  return kNames[sound];
}

std::string tune_file(int n) {
  return "music/tune" + std::to_string(n) + ".ogg";
}

}  // namespace bonbonia
