/*
 * Blends copies of a small picture by writing the canvas's memory directly. draw() turns down what
 * it cannot handle, has make() prepare the look in scratch_, flushes the renderer and calls
 * blend_at() for each point. The look stays in scratch_ with the values it was made from, so
 * further calls with the same ones go straight to blending. The SSE2 helpers do the same
 * arithmetic as the single-pixel functions, which finish each row.
 */
#include "platform/direct_sprites.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bonbonia {
namespace {

uint32_t* row_of(const SDL_Surface& s, int y) {
  // The pitch counts bytes, not pixels, so the row is found before the cast to 32-bit pixels.
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + y * s.pitch);
}

// v / 255, rounded, for v up to 255 * 255.
inline uint32_t by_255(uint32_t v) {
  // Exact without a division: 127 gives 0, 128 gives 1, and 255 * 128 gives 128.
  return (v + 128 + ((v + 128) >> 8)) >> 8;
}

// The source is premultiplied: each channel already times its alpha, and for an additive copy its
// alpha 0, so that the canvas's alpha stays. Blending keeps (255 - alpha) of each channel below.
inline uint32_t blended(uint32_t s, uint32_t d) {
  // Half-opaque red 0x80800000 over white keeps 127 of each channel and gives 0xFFFF7F7F. A
  // premultiplied channel is no larger than its alpha, so no sum passes 255 and spills into the
  // next channel.
  const uint32_t keep = 255 - (s >> 24);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= (((s >> shift) & 255) + by_255(((d >> shift) & 255) * keep)) << shift;
  }
  return out;
}

inline uint32_t added(uint32_t s, uint32_t d) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // Capped before the shift, as 200 + 100 would otherwise carry into the neighbouring channel.
    out |= std::min<uint32_t>(255, ((s >> shift) & 255) + ((d >> shift) & 255)) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// by_255 in each 16-bit lane.
inline __m128i by_255(__m128i v) {
  // The largest product, 65025, reaches 65407 with both additions, so it fits an unsigned 16-bit
  // lane. The shifts must be logical, since such values have the top bit set.
  const __m128i r = _mm_add_epi16(v, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(r, _mm_srli_epi16(r, 8)), 8);
}

// blended() of two pixels in 16-bit lanes.
inline __m128i blended_two(__m128i s, __m128i d) {
  // Each pixel's alpha in all four of its lanes.
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(s, by_255(_mm_mullo_epi16(d, keep)));
}

// Interleaving with zero widens the bytes to 16-bit lanes, two pixels to each half, and packing
// narrows them again. Loads and stores are the unaligned kind because a clipped row can start at
// any pixel.
inline void blend_four(const uint32_t* src, uint32_t* dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  const __m128i low = blended_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i high = blended_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(low, high));
}

inline void add_four(const uint32_t* src, uint32_t* dst) {
  const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  // The saturating add caps all sixteen channels at 255, as added() does one by one.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_adds_epu8(s, d));
}
#endif

}  // namespace

DirectSprites::DirectSprites()
    : scratch_(
          SDL_CreateRGBSurfaceWithFormat(0, kLargest, kLargest, 32, SDL_PIXELFORMAT_ARGB8888)) {}

bool DirectSprites::make(SDL_Surface* pixels, const SDL_Rect& src, int w, int h, Colour mod,
                         bool add) {
  if (made_from_ == pixels && SDL_RectEquals(&made_src_, &src) && made_w_ == w && made_h_ == h &&
      made_mod_ == mod && made_add_ == add) {
    return true;
  }
  // Forgotten until the new look is complete: if a copy below fails, the next call must not take a
  // half-changed scratch_ for the old look.
  made_from_ = nullptr;
  SDL_Rect from = src, to{0, 0, w, h};
  if (w == src.w && h == src.h) {
    // Without this the copy could be blended with the look left in scratch_; the pixels are needed
    // as they are, alpha included.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(pixels, &from, scratch_.get(), &to) != 0) return false;
  } else if (SDL_SoftStretchLinear(pixels, &from, scratch_.get(), &to) != 0) {
    return false;
  }
  // Coloured, then premultiplied by the alpha.
  for (int y = 0; y < h; ++y) {
    uint32_t* row = row_of(*scratch_, y);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = by_255((p >> 24) * mod.a);
      // With an alpha of 255 and mod.a 128, a is 128, and a channel of 200 under a full mod
      // becomes 100.
      auto channel = [a](uint32_t c, uint8_t m) { return by_255(by_255(c * m) * a); };
      row[x] = (add ? 0 : a) << 24 | channel((p >> 16) & 255, mod.r) << 16 |
               channel((p >> 8) & 255, mod.g) << 8 | channel(p & 255, mod.b);
    }
  }
  made_from_ = pixels;
  made_add_ = add;
  made_src_ = src;
  made_w_ = w;
  made_h_ = h;
  made_mod_ = mod;
  return true;
}

bool DirectSprites::draw(SDL_Surface* pixels, const SDL_Rect& src, int w, int h, Colour mod,
                         int blend, std::span<const SDL_Point> at) {
  // Every refusal comes before the canvas is touched, so after false the caller can draw the
  // picture another way.
  if (!canvas_ || !scratch_ || !pixels || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
  if (w <= 0 || h <= 0 || w > kLargest || h > kLargest) return false;
  const bool add = blend == SDL_BLENDMODE_ADD;
  if (!make(pixels, src, w, h, mod, add)) return false;
  // What the renderer has queued lands first.
  SDL_RenderFlush(renderer_);
  SDL_Rect clip{0, 0, canvas_->w, canvas_->h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect set{};
    SDL_RenderGetClipRect(renderer_, &set);
    // An empty clip counts as drawn, since there is nothing to show.
    if (!SDL_IntersectRect(&clip, &set, &clip)) return true;
  }
  for (const SDL_Point& p : at) blend_at(p, clip, add);
  return true;
}

void DirectSprites::blend_at(SDL_Point at, const SDL_Rect& clip, bool add) {
  // Cuts the copy to the clip. One 10 wide at x = -3, with the clip starting at 0, gives x0 = 0
  // and x1 = 7: it starts at column 3 of the look and blends four pixels together, then three
  // singly. A copy wholly outside leaves nothing to loop over.
  const int x0 = std::max(at.x, clip.x), x1 = std::min(at.x + made_w_, clip.x + clip.w);
  const int y0 = std::max(at.y, clip.y), y1 = std::min(at.y + made_h_, clip.y + clip.h);
  for (int y = y0; y < y1; ++y) {
    const uint32_t* s = row_of(*scratch_, y - at.y) + (x0 - at.x);
    uint32_t* d = row_of(*canvas_, y) + x0;
    const int n = x1 - x0;
    int i = 0;
    if (add) {
#if defined(__SSE2__)
      for (; i + 4 <= n; i += 4) add_four(s + i, d + i);
#endif
      for (; i < n; ++i) d[i] = added(s[i], d[i]);
      continue;
    }
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) blend_four(s + i, d + i);
#endif
    for (; i < n; ++i) d[i] = blended(s[i], d[i]);
  }
}

}  // namespace bonbonia
