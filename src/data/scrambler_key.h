#pragma once

#include <string_view>

namespace bonbonia {

// The save-value scrambler's key, a build setting (cmake -DBONBONIA_SCRAMBLER_KEY=...), which
// arrives as character codes. Changing it makes every existing settings file unreadable.
#ifdef BONBONIA_SCRAMBLER_KEY_CODES
inline constexpr char kScramblerKeyCodes[] = {BONBONIA_SCRAMBLER_KEY_CODES};
inline constexpr std::string_view kScramblerKey{kScramblerKeyCodes, sizeof kScramblerKeyCodes};
#else
inline constexpr std::string_view kScramblerKey = "k3Y!b0n";
#endif

// Seven printable characters, and a first one that never turns a one-digit value into "0" or
// "1": a stored text equal to an entry's default text reads as the default, so level 5 would
// otherwise come back as level 1.
constexpr bool is_usable_key(std::string_view key) {
  for (const char c : key) {
    if (c < 32 || c > 126) return false;
  }
  if (key.size() != 7) return false;
  for (int digit = 0; digit <= 9; ++digit) {
    const int stored = ('0' - 32 + digit + key[0] - 32) % 95 + 32;
    if (stored == '0' || stored == '1') return false;
  }
  return true;
}

static_assert(is_usable_key(kScramblerKey),
              "the scrambler key is 7 printable ASCII characters, the first not in \" !v-~\"");

}  // namespace bonbonia
