#pragma once

#include <string_view>

// The save-value scrambler's key, a build setting (cmake -DBONBONIA_SCRAMBLER_KEY=...). Changing
// it makes every existing settings file unreadable.
#ifndef BONBONIA_SCRAMBLER_KEY
#define BONBONIA_SCRAMBLER_KEY "k3Y!b0n"
#endif

namespace bonbonia {

inline constexpr std::string_view kScramblerKey = BONBONIA_SCRAMBLER_KEY;

constexpr bool is_printable_key(std::string_view key) {
  for (const char c : key) {
    if (c < 32 || c > 126) return false;
  }
  return key.size() == 7;
}

static_assert(is_printable_key(kScramblerKey), "the scrambler key is 7 printable ASCII characters");

}  // namespace bonbonia
