/*
 * Scales the canvas into the window by linear filtering. fit() builds one table of taps for
 * columns and one for rows, reading() turns a changed canvas area into the window pixels that
 * depend on it, and stretch() fills those pixels by blending two canvas rows into row_ and then
 * blending along it. copy() runs these in order, going through converted_ when the window's format
 * differs. Every pixel depends on its taps alone, which is what lets partial copies match a full
 * one.
 */
#include "platform/canvas_stretch.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bonbonia {
namespace {

constexpr int kCanvasWidth = Letterbox::kCanvasWidth;
constexpr int kCanvasHeight = Letterbox::kCanvasHeight;

// a + (b - a) * weight / 256 in each of the four channels, two at a time.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  // Two channels share one word, 16 bits apart. A product sum is at most 255 * 256 = 65280, so it
  // cannot carry into its neighbour. For example, 100 and 200 at weight 64 give (19200 + 12800) /
  // 256 = 125.
  const uint32_t rb = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
  // These channels were shifted down by 8 beforehand, so their results already stand in the upper
  // bytes and need only the mask.
  const uint32_t ag = ((a >> 8) & 0xFF00FF) * keep + ((b >> 8) & 0xFF00FF) * weight;
  return (rb & 0xFF00FF) | (ag & 0xFF00FF00);
}

#if defined(__SSE2__)
// mix() of four pixels at once: the weights of the low two pixels' channels and of the high two.
inline __m128i mix4(__m128i a, __m128i b, __m128i weight_low, __m128i weight_high) {
  const __m128i zero = _mm_setzero_si128();
  // Each channel gets a 16-bit lane, where the largest sum, 65280, still fits as unsigned; hence
  // the logical shift below. The result is cut off exactly as in mix(), so a pixel comes out the
  // same whether it falls in a group of four or in the leftover tail.
  const __m128i whole = _mm_set1_epi16(256);
  const __m128i low =
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_sub_epi16(whole, weight_low)),
                    _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), weight_low));
  const __m128i high =
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), _mm_sub_epi16(whole, weight_high)),
                    _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), weight_high));
  return _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
}

inline __m128i two_weights(uint32_t first, uint32_t second) {
  const auto f = static_cast<short>(first), s = static_cast<short>(second);
  // The arguments run from the highest lane down, so the first weight lands on the lower pixel.
  return _mm_set_epi16(s, s, s, s, f, f, f, f);
}
#endif

uint32_t* row_of(const SDL_Surface& s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + y * s.pitch);
}

// The window's pixels can be written as the canvas's: 32 bits, red, green, blue where ARGB8888
// has them (alpha, if any, there too).
bool like_the_canvas(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rmask == 0xFF0000 && f.Gmask == 0xFF00 && f.Bmask == 0xFF;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  // No overlap gives an empty rectangle, which callers recognise by its zero size.
  if (!SDL_IntersectRect(&a, &b, &out)) return {};
  return out;
}

}  // namespace

std::vector<CanvasStretch::Tap> CanvasStretch::taps(int window_size, int canvas_size) {
  std::vector<Tap> out(static_cast<size_t>(window_size));
  for (int i = 0; i < window_size; ++i) {
    // The centre of window pixel i, in canvas pixels, in 1/256ths.
    const long long at = ((2LL * i + 1) * canvas_size * 256) / (2LL * window_size) - 128;
    // Enlarging puts the outermost centres before the first canvas pixel: 1440 on 720 gives 64 -
    // 128 = -64. Such pixels repeat the edge.
    if (at <= 0) {
      out[i] = {0, 0, 0};
      continue;
    }
    const int first = static_cast<int>(at >> 8);
    // The same at the far edge, so second never passes canvas_size - 1.
    if (first >= canvas_size - 1) {
      out[i] = {canvas_size - 1, canvas_size - 1, 0};
      continue;
    }
    out[i] = {first, first + 1, static_cast<uint32_t>(at & 0xFF)};
  }
  return out;
}

void CanvasStretch::fit(int window_width, int window_height) {
  // The tables depend on the window's size alone and are kept until it changes.
  if (window_width == window_w_ && window_height == window_h_) return;
  window_w_ = window_width;
  window_h_ = window_height;
  box_ = Letterbox::in_window(window_width, window_height);
  across_ = taps(box_.w, kCanvasWidth);
  down_ = taps(box_.h, kCanvasHeight);
  row_.assign(kCanvasWidth, 0);
}

SDL_Rect CanvasStretch::reading(const PixelRect& area) const {
  // The first and last window pixels whose taps reach into the area, looked for from where the
  // area's edges fall, a pixel wider each way than the taps can reach.
  auto span = [](const std::vector<Tap>& taps, int from, int to, int canvas, int window) {
    // The estimate is taken wide and then trimmed against the taps, which works because they
    // ascend. At 1440 across, canvas columns 100 to 110 give 195 to 225, trimmed to 199 to 221.
    // Below half size some canvas pixels feed no window pixel, so the span can come out empty.
    const int reach = 3 + window / canvas;
    int lo = std::max(0, static_cast<int>(static_cast<long long>(from) * window / canvas) - reach);
    int hi =
        std::min(window, static_cast<int>(static_cast<long long>(to) * window / canvas) + reach);
    while (lo < hi && taps[lo].second < from) ++lo;
    while (hi > lo && taps[hi - 1].first >= to) --hi;
    return std::pair<int, int>{lo, hi};
  };
  const auto [x0, x1] = span(across_, area.x, area.right(), kCanvasWidth, box_.w);
  const auto [y0, y1] = span(down_, area.y, area.bottom(), kCanvasHeight, box_.h);
  return SDL_Rect{box_.x + x0, box_.y + y0, x1 - x0, y1 - y0};
}

void CanvasStretch::stretch(const SDL_Surface& canvas, SDL_Surface& out, const SDL_Rect& rect) {
  // Window coordinates become positions in the letterboxed box, which index the taps. The
  // rectangle must therefore lie inside the box; copy() clips it first.
  const int x0 = rect.x - box_.x, x1 = x0 + rect.w;
  const int y0 = rect.y - box_.y, y1 = y0 + rect.h;
  if (rect.w <= 0 || rect.h <= 0) return;
  // At equal size every tap has weight 0, so copying the bytes gives the same pixels as blending.
  if (box_.w == kCanvasWidth && box_.h == kCanvasHeight) {
    for (int y = y0; y < y1; ++y) {
      std::memcpy(row_of(out, rect.y + y - y0) + rect.x, row_of(canvas, y) + x0,
                  static_cast<size_t>(rect.w) * 4);
    }
    return;
  }
  // Only the canvas columns these taps read are blended; blend_across() must not look outside that
  // range, since the rest of row_ is left over from other calls.
  const int from = across_[x0].first, to = across_[x1 - 1].second + 1;
  for (int y = y0; y < y1; ++y) {
    const Tap& t = down_[y];
    blend_rows(row_of(canvas, t.first), row_of(canvas, t.second), t.weight, from, to);
    blend_across(row_of(out, box_.y + y) + box_.x, x0, x1);
  }
}

void CanvasStretch::blend_rows(const uint32_t* a, const uint32_t* b, uint32_t weight, int from,
                               int to) {
  int x = from;
#if defined(__SSE2__)
  const __m128i w = _mm_set1_epi16(static_cast<short>(weight));
  // Whole groups of four go first; the plain loop below finishes up to three pixels, or the whole
  // row without SSE2.
  for (; x + 4 <= to; x += 4) {
    const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
    const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row_.data() + x), mix4(pa, pb, w, w));
  }
#endif
  for (; x < to; ++x) row_[x] = mix(a[x], b[x], weight);
}

void CanvasStretch::blend_across(uint32_t* dst, int x0, int x1) const {
  int x = x0;
  const uint32_t* row = row_.data();
#if defined(__SSE2__)
  for (; x + 4 <= x1; x += 4) {
    // Neighbouring window pixels may read canvas pixels that are not adjacent, so the eight
    // sources are gathered one by one.
    const Tap* s = &across_[x];
    const __m128i a =
        _mm_set_epi32(static_cast<int>(row[s[3].first]), static_cast<int>(row[s[2].first]),
                      static_cast<int>(row[s[1].first]), static_cast<int>(row[s[0].first]));
    const __m128i b =
        _mm_set_epi32(static_cast<int>(row[s[3].second]), static_cast<int>(row[s[2].second]),
                      static_cast<int>(row[s[1].second]), static_cast<int>(row[s[0].second]));
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(dst + x),
        mix4(a, b, two_weights(s[0].weight, s[1].weight), two_weights(s[2].weight, s[3].weight)));
  }
#endif
  for (; x < x1; ++x) {
    const Tap& s = across_[x];
    dst[x] = mix(row[s.first], row[s.second], s.weight);
  }
}

void CanvasStretch::fill_bars(SDL_Surface& out, Colour bars) {
  const Uint32 colour = SDL_MapRGB(out.format, bars.r, bars.g, bars.b);
  // The top and bottom strips span the full width and the side strips only the box's height, so
  // none overlap. Strips without area are skipped.
  const SDL_Rect around[4] = {
      {0, 0, window_w_, box_.y},
      {0, box_.y + box_.h, window_w_, window_h_ - box_.y - box_.h},
      {0, box_.y, box_.x, box_.h},
      {box_.x + box_.w, box_.y, window_w_ - box_.x - box_.w, box_.h},
  };
  for (const SDL_Rect& r : around) {
    if (r.w > 0 && r.h > 0) SDL_FillRect(&out, &r, colour);
  }
}

std::span<const SDL_Rect> CanvasStretch::copy(SDL_Surface& canvas, SDL_Surface& window,
                                              const ChangedAreas& changed, Colour bars) {
  fit(window.w, window.h);
  SDL_Surface* out = &window;
  if (!like_the_canvas(*window.format)) {
    if (!converted_ || converted_->w != window.w || converted_->h != window.h) {
      converted_.reset(
          SDL_CreateRGBSurfaceWithFormat(0, window.w, window.h, 32, SDL_PIXELFORMAT_ARGB8888));
      // Without this the blit at the end would blend by alpha instead of replacing the window's
      // pixels.
      if (converted_) SDL_SetSurfaceBlendMode(converted_.get(), SDL_BLENDMODE_NONE);
    }
    // An empty result tells the caller that nothing in the window was written.
    if (!converted_) return {};
    out = converted_.get();
  }
  size_t n = 0;
  const SDL_Rect inside{box_.x, box_.y, box_.w, box_.h};
  if (changed.whole()) {
    // The whole window is reported because the bars are refilled too, while stretch() still gets
    // only the part inside the box.
    written_[n++] = SDL_Rect{0, 0, window.w, window.h};
  } else {
    for (const PixelRect& area : changed.rects()) {
      const SDL_Rect r = intersection(reading(area), inside);
      if (r.w > 0 && r.h > 0) written_[n++] = r;
    }
  }
  SDL_LockSurface(&canvas);
  if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
  for (size_t i = 0; i < n; ++i) stretch(canvas, *out, intersection(written_[i], inside));
  // SDL surfaces must not be blitted while locked, so the locks end before the bars and the final
  // blit.
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  SDL_UnlockSurface(&canvas);
  if (changed.whole()) fill_bars(*out, bars);
  if (out != &window) {
    for (size_t i = 0; i < n; ++i) {
      // SDL writes the clipped size back into the target rectangle, so a copy protects the list
      // that is returned.
      SDL_Rect r = written_[i];
      SDL_BlitSurface(out, &r, &window, &r);
    }
  }
  // The span points into written_ and holds only until the next copy().
  return {written_.data(), n};
}

}  // namespace bonbonia
