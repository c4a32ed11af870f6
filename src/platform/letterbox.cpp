/*
 * Fits the canvas into a window by the smaller axis ratio: a 1280 x 720 window gives scale 0.5625,
 * so w 405, h 720, x 437 and y 0.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace bonbonia {

Letterbox Letterbox::in_window(int window_width, int window_height) {
  const double scale = std::min(static_cast<double>(window_width) / kCanvasWidth,
                                static_cast<double>(window_height) / kCanvasHeight);
  Letterbox box;
  // Never below one pixel, since canvas_x() and canvas_y() divide by these.
  box.w = std::max(1, static_cast<int>(std::lround(kCanvasWidth * scale)));
  box.h = std::max(1, static_cast<int>(std::lround(kCanvasHeight * scale)));
  box.x = (window_width - box.w) / 2;
  box.y = (window_height - box.h) / 2;
  return box;
}

}  // namespace bonbonia
