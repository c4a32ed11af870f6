#pragma once

#include <cstdint>

namespace bonbonia {

struct Colour {
  uint8_t r = 255;  // red
  uint8_t g = 255;  // green
  uint8_t b = 255;  // blue
  uint8_t a = 255;  // alpha, 255 opaque

  bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0, 255};

}  // namespace bonbonia
