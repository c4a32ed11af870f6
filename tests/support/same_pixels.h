#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace bonbonia::testing {

// Whether two 32-bit surfaces of one size hold the same pixels, row by row (pitches may differ).
inline bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
    if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) != 0) return false;
  }
  return true;
}

}  // namespace bonbonia::testing
