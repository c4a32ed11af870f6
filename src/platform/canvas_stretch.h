#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/changed_areas.h"
#include "engine/colour.h"
#include "platform/letterbox.h"
#include "platform/sdl_handles.h"

namespace bonbonia {

// Copies the canvas into a window's picture, scaled to fit and letterboxed, filtered linearly.
// Each window pixel is worked out from the canvas pixels around the point it shows, the same
// whichever part of the window is being copied, so that copying only the parts a frame changed
// leaves the window exactly as copying all of it would.
class CanvasStretch {
 public:
  CanvasStretch() = default;
  CanvasStretch(const CanvasStretch&) = delete;
  CanvasStretch& operator=(const CanvasStretch&) = delete;

  // Brings the window's pixels that show `changed` up to date from `canvas` (720 x 1280,
  // ARGB8888) in `window` (any size and format), the bars beside the canvas too when `changed`
  // is the whole canvas, filled with `bars`. The rectangles of the window it wrote.
  std::span<const SDL_Rect> copy(SDL_Surface& canvas, SDL_Surface& window,
                                 const ChangedAreas& changed, Colour bars);

 private:
  // Where one window column (or row) takes its canvas pixels from: the two neighbours and the
  // weight of the second, of 256.
  struct Tap {
    int first = 0;
    int second = 0;
    uint32_t weight = 0;
  };
  static std::vector<Tap> taps(int window_size, int canvas_size);
  void fit(int window_width, int window_height);
  // The window pixels that read from the canvas rectangle, in the window's coordinates.
  SDL_Rect reading(const PixelRect& area) const;
  void stretch(const SDL_Surface& canvas, SDL_Surface& out, const SDL_Rect& rect);
  // row_[from, to) = rows a and b mixed, b's weight of 256.
  void blend_rows(const uint32_t* a, const uint32_t* b, uint32_t weight, int from, int to);
  // Window pixels [x0, x1) of one row of the letterboxed canvas, from row_.
  void blend_across(uint32_t* dst, int x0, int x1) const;
  void fill_bars(SDL_Surface& out, Colour bars);

  Letterbox box_{};
  int window_w_ = 0, window_h_ = 0;
  std::vector<Tap> across_, down_;  // per column and row of the letterboxed canvas
  std::vector<uint32_t> row_;       // canvas row blended between two rows
  SurfacePtr converted_;  // the window's pixels in ARGB8888, when the window has another format
  std::array<SDL_Rect, ChangedAreas::kMost + 4> written_{};
};

}  // namespace bonbonia
