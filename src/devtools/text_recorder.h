#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"

namespace bonbonia {

// A canvas that draws nothing and keeps every text it is asked to draw, with the point the text
// is aligned on: what a frame says, for the scenario dump. Measurements come from `measure`
// when there is one (a real canvas with the game's fonts), else they are 0.
class TextRecorder final : public Canvas {
 public:
  struct Text {
    std::string text;
    double x = 0;
    double y = 0;
  };

  explicit TextRecorder(Canvas* measure = nullptr) : measure_(measure) {}

  const std::vector<Text>& texts() const { return texts_; }

  void clear(Colour) override { texts_.clear(); }
  void sprite(const SpriteSheet&, int, const SpriteDraw&) override {}
  void rect(double, double, double, double, Colour, bool) override {}
  void round_rect(double, double, double, double, double, Colour, bool) override {}
  void text(std::string_view text, double x, double y, const TextStyle& style) override;
  double text_width(int font, std::string_view text) override;
  double text_height(int font, std::string_view text) override;
  bool save_png(const std::string&) override { return false; }

 private:
  Canvas* measure_;
  std::vector<Text> texts_;
};

}  // namespace bonbonia
