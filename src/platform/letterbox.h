#pragma once

namespace bonbonia {

// Where the 720 x 1280 canvas shows in a window of another size: scaled to fit, keeping its
// shape, centred between bars.
struct Letterbox {
  static constexpr int kCanvasWidth = 720;
  static constexpr int kCanvasHeight = 1280;

  int x = 0;  // the canvas's place in the window, in window pixels
  int y = 0;
  int w = kCanvasWidth;
  int h = kCanvasHeight;

  static Letterbox in_window(int window_width, int window_height);
  // A window point in canvas units (outside the canvas beyond its edges).
  double canvas_x(double window_x) const { return (window_x - x) * kCanvasWidth / w; }
  double canvas_y(double window_y) const { return (window_y - y) * kCanvasHeight / h; }
  bool operator==(const Letterbox&) const = default;
};

}  // namespace bonbonia
