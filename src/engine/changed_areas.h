#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/box.h"

namespace bonbonia {

// A rectangle of whole canvas pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool operator==(const PixelRect&) const = default;
  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr long long pixels() const { return static_cast<long long>(w) * h; }
};

// The parts of the 720 x 1280 canvas a frame changes: a few rectangles of whole pixels, none
// overlapping another, merged where merging costs little, and the whole canvas once they cover
// most of it. Takes nothing from the heap.
class ChangedAreas {
 public:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;
  static constexpr size_t kMost = 16;

  void clear() { count_ = 0; }
  void add_whole();
  // Adds an area of the canvas, rounded outward to whole pixels and cut to the canvas.
  void add(const Box& area);
  // Makes the rectangle that the area reaches into hold it whole, merging as it grows; true when
  // that changed anything.
  bool hold_whole(const Box& area);
  bool empty() const { return count_ == 0; }
  bool whole() const;
  std::span<const PixelRect> rects() const { return {rects_.data(), count_}; }
  // Whether the area reaches into the rectangle.
  static bool touches(const Box& area, const PixelRect& rect);

 private:
  void add(PixelRect rect);
  // Merges every pair that overlaps, and the pair that grows least while there are too many.
  void settle();

  std::array<PixelRect, kMost + 1> rects_{};
  size_t count_ = 0;
};

}  // namespace bonbonia
