#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "support/test_game.h"

namespace bonbonia::testing {

// Keeps what was drawn instead of drawing it.
class RecordingCanvas final : public Canvas {
 public:
  struct Picture {
    std::string sheet;
    int frame;
    double x, y;
    double alpha;
  };
  struct Text {
    std::string text;
    double x, y;
    int font;
  };

  void clear(Colour) override {
    pictures.clear();
    texts.clear();
  }
  void sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) override {
    pictures.push_back({sheet.name, frame, how.x, how.y, how.alpha});
  }
  void rect(double x1, double y1, double x2, double y2, Colour, bool) override {
    rects.push_back({x1, y1, x2, y2});
  }
  void round_rect(double, double, double, double, double, Colour, bool) override {}
  void text(std::string_view t, double x, double y, const TextStyle& style) override {
    texts.push_back({std::string(t), x, y, style.font});
  }
  double text_width(int, std::string_view) override { return 0; }
  double text_height(int, std::string_view) override { return 0; }
  bool save_png(const std::string&) override { return false; }

  bool has_text(std::string_view t) const {
    for (const Text& x : texts) {
      if (x.text == t) return true;
    }
    return false;
  }
  int count_sheet(std::string_view sheet) const {
    int n = 0;
    for (const Picture& p : pictures) n += p.sheet == sheet;
    return n;
  }

  std::vector<Picture> pictures;
  std::vector<Text> texts;
  std::vector<std::vector<double>> rects;
};

// A level file holding the given sections as they are written, in plain text.
inline std::string level_file(std::string_view sections) {
  return "[9999]\ncodec=visible\n" + std::string(sections);
}

// Waits for the Start button and presses it; the frame just run is the frame of the release.
inline void press_start(TestGame& t) {
  ASSERT_TRUE(t.scenario().until("setup=1", 1200));
  ASSERT_TRUE(t.scenario().start());
}

}  // namespace bonbonia::testing
