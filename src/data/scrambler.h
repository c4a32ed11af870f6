#pragma once

#include <string>
#include <string_view>

namespace bonbonia {

enum class ShiftMode { unscramble = 0, scramble = 1 };

// The keyed shift (once named `rc4`, though it is no RC4) over the 95 printable ASCII characters
// (codes 32..126; others are clamped into that range). Scrambling writes ";", "#", space and
// double quote as the tokens "[SmE]", "[HsH]", "[SpC]" and "[Quo]", so a stored value never holds
// them; unscrambling reads the tokens back first.
std::string keyed_shift(std::string_view text, std::string_view key, ShiftMode mode);

// A settings value as stored: its text scrambled with the build's key.
std::string encrypt(std::string_view text);
// Numbers are written in decimal, whole numbers without a fraction.
std::string encrypt(double number);

// A stored settings value unscrambled with the build's key.
std::string decrypt(std::string_view text);

}  // namespace bonbonia
