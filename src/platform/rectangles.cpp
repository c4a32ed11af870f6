/*
 * Draws rectangles through the SDL renderer in the colour given. A rounded one is put together
 * from four quarters of a cached white disc or ring, coloured through the twins, and straight
 * fills between them. It falls back to plain() when its radius comes to nothing or its disc cannot
 * be made. The renderer's blend mode for fills is not set here, so the caller's setting decides
 * how translucent ones mix.
 */
#include "platform/rectangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/texture_twins.h"

namespace bonbonia {
namespace {

// Quarter circles of the rounded rectangles: one disc (or 1 px ring) of the radius, with the
// edge coverage sampled 4 x 4 per pixel so corners are smooth.
SurfacePtr make_corner_disc(int radius, bool outline) {
  const int size = radius * 2;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  const double outer = radius * radius;
  // A squared distance is never below 0, so -1 lets every sample of a filled disc pass the inner
  // test.
  const double inner = outline ? (radius - 1.0) * (radius - 1.0) : -1;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          // Sample points sit at the middles of a 4 x 4 grid in the pixel, measured from the
          // disc's centre, which lies on the corner shared by the four middle pixels.
          const double dx = x + (sx + 0.5) / 4 - radius;
          const double dy = y + (sy + 0.5) / 4 - radius;
          const double d = dx * dx + dy * dy;
          hits += d <= outer && d >= inner;
        }
      }
      // Coverage goes into alpha over white, so colouring the texture gives the exact colour. At
      // radius 2 the corner pixel has 6 of its 16 samples inside, for an alpha of 95.
      row[x] = (static_cast<uint32_t>(hits * 255 / 16) << 24) | 0xFFFFFF;
    }
  }
  return s;
}

}  // namespace

Rectangles::Rectangles(SDL_Renderer* renderer, TextureTwins& twins)
    : renderer_(renderer), twins_(twins) {}

Rectangles::~Rectangles() = default;

void Rectangles::plain(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
  // The corners may come in either order, but the width and height must not be negative.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const SDL_FRect r{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                    static_cast<float>(y2 - y1)};
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  if (outline) {
    SDL_RenderDrawRectF(renderer_, &r);
  } else {
    SDL_RenderFillRectF(renderer_, &r);
  }
}

SDL_Texture* Rectangles::corner_texture(int radius, bool outline) {
  // Doubling leaves the lowest bit for the outline: radius 8 is 16 filled and 17 as a ring.
  const int key = radius * 2 + (outline ? 1 : 0);
  auto it = corners_.find(key);
  if (it != corners_.end()) return it->second.get();
  TexturePtr texture;
  if (const SurfacePtr disc = make_corner_disc(radius, outline)) {
    texture.reset(SDL_CreateTextureFromSurface(renderer_, disc.get()));
  }
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // A failed texture is stored as null too, so it is not tried again on each draw.
  return corners_.emplace(key, std::move(texture)).first->second.get();
}

void Rectangles::rounded(double x1, double y1, double x2, double y2, double radius, Colour colour,
                         bool outline) {
  // Whole pixels, so the corner pieces and the straight parts meet without seams or overlaps.
  const int l = static_cast<int>(std::lround(std::min(x1, x2)));
  const int t = static_cast<int>(std::lround(std::min(y1, y2)));
  const int r = static_cast<int>(std::lround(std::max(x1, x2)));
  const int b = static_cast<int>(std::lround(std::max(y1, y2)));
  // At most half the shorter side, so the quarters cannot overlap: a 100 x 30 rectangle asked for
  // radius 20 gets 15.
  const int rad = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(r - l, b - t) / 2);
  SDL_Texture* corner = rad > 0 ? corner_texture(rad, outline) : nullptr;
  if (!corner) {
    plain(l, t, r, b, colour, outline);
    return;
  }
  corner = twins_.ready(corner, colour, SDL_BLENDMODE_BLEND, false);
  // Each pair is a quarter of the disc and its place, both rad x rad, so the copy is not
  // stretched.
  const SDL_Rect corners[4][2] = {
      {{0, 0, rad, rad}, {l, t, rad, rad}},
      {{rad, 0, rad, rad}, {r - rad, t, rad, rad}},
      {{0, rad, rad, rad}, {l, b - rad, rad, rad}},
      {{rad, rad, rad, rad}, {r - rad, b - rad, rad, rad}},
  };
  for (const auto& [src, dst] : corners) SDL_RenderCopy(renderer_, corner, &src, &dst);

  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  const int w = r - l, h = b - t;
  if (outline) {
    // The edges stop where the quarters begin and are one unit thick, like the ring. Where two
    // quarters meet, the length is 0.
    const SDL_Rect edges[4] = {{l + rad, t, w - 2 * rad, 1},
                               {l + rad, b - 1, w - 2 * rad, 1},
                               {l, t + rad, 1, h - 2 * rad},
                               {r - 1, t + rad, 1, h - 2 * rad}};
    SDL_RenderFillRects(renderer_, edges, 4);
  } else {
    // A scaled window rounds each piece's edges on its own, which can leave a pixel's seam
    // where two meet; opaque pieces reach one unit into their neighbours to cover it.
    const int seam = colour.a == 255 ? 1 : 0;
    // Translucent pieces must only touch, as an overlap would blend twice and show as a band. For
    // an opaque 100 x 40 rectangle at 0, 0 with radius 10, the middle spans 9 to 91 across and the
    // sides span 9 to 31 down.
    const SDL_Rect body[3] = {{l + rad - seam, t, w - 2 * (rad - seam), h},
                              {l, t + rad - seam, rad, h - 2 * (rad - seam)},
                              {r - rad, t + rad - seam, rad, h - 2 * (rad - seam)}};
    SDL_RenderFillRects(renderer_, body, 3);
  }
}

}  // namespace bonbonia
