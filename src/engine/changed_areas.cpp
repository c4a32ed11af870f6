#include "engine/changed_areas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bonbonia {
namespace {

constexpr PixelRect kCanvas{0, 0, ChangedAreas::kWidth, ChangedAreas::kHeight};
// Past this share of the canvas, drawing it all costs no more than drawing the parts.
constexpr long long kMostOfIt = kCanvas.pixels() * 85 / 100;
// Two rectangles whose union adds no more than this many pixels are drawn as one: each
// rectangle costs a pass over the frame's commands.
constexpr long long kCheapMerge = 64 * 64;

PixelRect united(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

bool overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// What merging the two adds to the pixels drawn.
long long growth(const PixelRect& a, const PixelRect& b) {
  return united(a, b).pixels() - a.pixels() - b.pixels();
}

int below(double v) {
  return static_cast<int>(std::clamp(std::floor(v), -1e6, 1e6));
}
int above(double v) {
  return static_cast<int>(std::clamp(std::ceil(v), -1e6, 1e6));
}

// The area in whole pixels, cut to the canvas; empty when it misses the canvas or is no number.
PixelRect pixels_of(const Box& area) {
  if (!(area.left < area.right) || !(area.top < area.bottom)) return {};
  const int x = std::max(0, below(area.left)), y = std::max(0, below(area.top));
  const int r = std::min(kCanvas.w, above(area.right)), b = std::min(kCanvas.h, above(area.bottom));
  if (r <= x || b <= y) return {};
  return {x, y, r - x, b - y};
}

}  // namespace

void ChangedAreas::add_whole() {
  rects_[0] = kCanvas;
  count_ = 1;
}

bool ChangedAreas::whole() const {
  return count_ == 1 && rects_[0] == kCanvas;
}

bool ChangedAreas::touches(const Box& area, const PixelRect& rect) {
  return area.left < rect.right() && rect.x < area.right && area.top < rect.bottom() &&
         rect.y < area.bottom;
}

void ChangedAreas::add(const Box& area) {
  add(pixels_of(area));
}

void ChangedAreas::add(PixelRect rect) {
  if (rect.w <= 0 || whole()) return;
  for (size_t i = 0; i < count_; ++i) {
    const PixelRect& r = rects_[i];
    if (r.x <= rect.x && r.y <= rect.y && r.right() >= rect.right() &&
        r.bottom() >= rect.bottom()) {
      return;  // already held
    }
  }
  rects_[count_++] = rect;
  settle();
}

bool ChangedAreas::hold_whole(const Box& area) {
  const PixelRect rect = pixels_of(area);
  if (rect.w <= 0) return false;
  for (size_t i = 0; i < count_; ++i) {
    PixelRect& r = rects_[i];
    if (!overlap(r, rect)) continue;
    const PixelRect grown = united(r, rect);
    if (grown == r) return false;
    r = grown;
    settle();
    return true;
  }
  return false;
}

void ChangedAreas::settle() {
  for (;;) {
    long long pixels = 0;
    size_t best_a = 0, best_b = 0;
    long long best = std::numeric_limits<long long>::max();
    for (size_t a = 0; a < count_; ++a) {
      pixels += rects_[a].pixels();
      for (size_t b = a + 1; b < count_; ++b) {
        const long long g = overlap(rects_[a], rects_[b]) ? -1 : growth(rects_[a], rects_[b]);
        if (g < best) {
          best = g;
          best_a = a;
          best_b = b;
        }
      }
    }
    if (pixels > kMostOfIt) {
      add_whole();
      return;
    }
    if (count_ < 2 || (best > kCheapMerge && count_ <= kMost)) return;
    rects_[best_a] = united(rects_[best_a], rects_[best_b]);
    rects_[best_b] = rects_[--count_];
  }
}

}  // namespace bonbonia
