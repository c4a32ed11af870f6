#pragma once

// Helpers for reading back what a headless canvas drew.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/colour.h"

namespace bonbonia::testing {

inline Colour pixel_at(SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  Uint8 r, g, b, a;
  SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

inline bool near(Colour a, Colour b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A saved PNG read back as ARGB8888, or null when it cannot be read. The caller frees it.
inline SDL_Surface* read_png(const std::string& path) {
  SDL_Surface* read = IMG_Load(path.c_str());
  if (!read) return nullptr;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(read);
  return pixels;
}

// Bounding box [x1, x2) x [y1, y2) of the pixels that pass `keep`; all zero when none does.
struct PixelBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int count = 0;
  bool operator==(const PixelBox&) const = default;
};

inline PixelBox box_of(SDL_Surface* s, const std::function<bool(Colour)>& keep) {
  PixelBox b{s->w, s->h, 0, 0, 0};
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      if (!keep(pixel_at(s, x, y))) continue;
      b.x1 = std::min(b.x1, x);
      b.y1 = std::min(b.y1, y);
      b.x2 = std::max(b.x2, x + 1);
      b.y2 = std::max(b.y2, y + 1);
      ++b.count;
    }
  }
  return b.count ? b : PixelBox{};
}

}  // namespace bonbonia::testing
