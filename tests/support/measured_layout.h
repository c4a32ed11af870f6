#pragma once

// Layouts measured with the game's own fonts and pictures: what each entity draws, as the boxes
// its texts and pictures cover, for tests that keep things apart and readable.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/fonts.h"
#include "core/kinds.h"
#include "engine/box.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/text_lines.h"
#include "platform/headless_display.h"
#include "platform/sdl_system.h"

namespace bonbonia::testing {

struct TextBox {
  std::string text;
  Box box;
  int font = -1;     // a text's font, -1 for a picture
  double scale = 1;  // a text's size factor
  double x = 0;      // where a text was drawn, and how, to draw it again
  double y = 0;
  TextStyle style{};
};

// Draws nothing; keeps the area each text and picture covers, measured by a real canvas.
class MeasuringCanvas final : public Canvas {
 public:
  explicit MeasuringCanvas(Canvas& fonts) : fonts_(fonts) {}

  void clear(Colour) override {
    boxes.clear();
    pictures.clear();
  }
  void sprite(const SpriteSheet& sheet, int, const SpriteDraw& how) override {
    const double left = how.x - sheet.origin_x * how.xscale;
    const double top = how.y - sheet.origin_y * how.yscale;
    pictures.push_back({sheet.name, Box{left, top, left + sheet.width * how.xscale,
                                        top + sheet.height * how.yscale}});
  }
  void rect(double, double, double, double, Colour, bool) override {}
  void round_rect(double, double, double, double, double, Colour, bool) override {}
  void text(std::string_view t, double x, double y, const TextStyle& style) override {
    const std::vector<std::string_view> lines = broken(style.font, t, style.wrap_width);
    double widest = 0;
    for (std::string_view line : lines)
      widest = std::max(widest, fonts_.text_width(style.font, line));
    const double line_height = fonts_.text_height(style.font, "0");
    const double spacing = style.line_spacing > 0 ? style.line_spacing : line_height;
    const double w = widest * style.scale;
    const double h = ((lines.size() - 1) * spacing + line_height) * style.scale;
    const double left = style.halign == HAlign::left     ? x
                        : style.halign == HAlign::centre ? x - w / 2
                                                         : x - w;
    const double top = style.valign == VAlign::top      ? y
                       : style.valign == VAlign::middle ? y - h / 2
                                                        : y - h;
    boxes.push_back(
        {std::string(t), Box{left, top, left + w, top + h}, style.font, style.scale, x, y, style});
  }
  double text_width(int font, std::string_view t) override { return fonts_.text_width(font, t); }
  double text_height(int font, std::string_view t) override { return fonts_.text_height(font, t); }
  bool save_png(const std::string&) override { return false; }

  std::vector<TextBox> boxes;
  std::vector<TextBox> pictures;  // named by their sheets

 private:
  std::vector<std::string_view> broken(int font, std::string_view text, double wrap) {
    std::vector<std::string_view> out;
    break_text_lines(
        text, wrap, [&](std::string_view line) { return fonts_.text_width(font, line); }, out);
    return out;
  }

  Canvas& fonts_;
};

// How tall the digits of `font` stand when drawn at `scale`, in canvas units: the ink from the
// lowest to the highest digit, which is what a player reads (the line box around a text is
// taller). Bitmap fonts are rendered from the same file at the same size.
inline double digit_height(int font, double scale) {
  const FontDef& def = font_table()[font];
  const std::string path = std::string(BONBONIA_ASSET_DIR) + "/fonts/" + def.file;
  TTF_Font* ttf = TTF_OpenFont(path.c_str(), def.size);
  if (!ttf) return 0;
  int lowest = def.size, highest = -def.size;
  for (char c = '0'; c <= '9'; ++c) {
    int min_x, max_x, min_y, max_y, advance;
    if (TTF_GlyphMetrics(ttf, static_cast<Uint16>(c), &min_x, &max_x, &min_y, &max_y, &advance) ==
        0) {
      lowest = std::min(lowest, min_y);
      highest = std::max(highest, max_y);
    }
  }
  TTF_CloseFont(ttf);
  return (highest - lowest) * scale;
}

inline bool inside(const Box& b, const Box& area) {
  return b.left >= area.left && b.right <= area.right && b.top >= area.top &&
         b.bottom <= area.bottom;
}

// The box a centred picture covers when drawn at `scale`.
inline Box swollen(const Box& b, double scale) {
  const double cx = (b.left + b.right) / 2;
  const double cy = (b.top + b.bottom) / 2;
  const double half_w = (b.right - b.left) / 2 * scale;
  const double half_h = (b.bottom - b.top) / 2 * scale;
  return Box{cx - half_w, cy - half_h, cx + half_w, cy + half_h};
}

inline std::string where(const TextBox& t) {
  return '"' + t.text + "\" at " + std::to_string(t.box.left) + ", " + std::to_string(t.box.top) +
         " .. " + std::to_string(t.box.right) + ", " + std::to_string(t.box.bottom);
}

inline void expect_inside(const std::vector<TextBox>& texts, const Box& area) {
  for (const TextBox& t : texts) EXPECT_TRUE(inside(t.box, area)) << where(t);
}

inline void expect_apart(const std::vector<TextBox>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(texts[i].box.overlaps(texts[j].box))
          << where(texts[i]) << " and " << where(texts[j]);
    }
  }
}

// Nothing of `a` runs into anything of `b`.
inline void expect_clear(const std::vector<TextBox>& a, const std::vector<TextBox>& b) {
  for (const TextBox& x : a) {
    for (const TextBox& y : b)
      EXPECT_FALSE(x.box.overlaps(y.box)) << where(x) << " and " << where(y);
  }
}

class Measured : public ::testing::Test {
 protected:
  Measured() : display_(BONBONIA_ASSET_DIR, font_table()), canvas_(display_.canvas()) {}

  // The texts every entity of the given kinds draws this frame (in a TestGame or a MenuGame).
  template <typename G>
  std::vector<TextBox> texts_of(G& t, std::initializer_list<KindId> kinds) {
    canvas_.boxes.clear();
    for (KindId kind : kinds) t.scene().each(kind, [&](Entity& e) { e.on_draw(canvas_); });
    return canvas_.boxes;
  }

  // The pictures every entity of the given kinds draws this frame.
  template <typename G>
  std::vector<TextBox> pictures_of(G& t, std::initializer_list<KindId> kinds) {
    canvas_.pictures.clear();
    for (KindId kind : kinds) t.scene().each(kind, [&](Entity& e) { e.on_draw(canvas_); });
    return canvas_.pictures;
  }

  // Everything each entity of the given kinds draws this frame, texts and pictures, one list
  // per entity.
  template <typename G>
  std::vector<std::vector<TextBox>> drawn_by(G& t, std::initializer_list<KindId> kinds) {
    std::vector<std::vector<TextBox>> out;
    for (KindId kind : kinds) {
      t.scene().each(kind, [&](Entity& e) {
        canvas_.boxes.clear();
        canvas_.pictures.clear();
        e.on_draw(canvas_);
        out.push_back(canvas_.boxes);
        out.back().insert(out.back().end(), canvas_.pictures.begin(), canvas_.pictures.end());
      });
    }
    return out;
  }

  MeasuringCanvas& canvas() { return canvas_; }

  // As expect_apart, but two texts whose line boxes overlap (a line box holds the font's
  // tallest accents and deepest descenders) are apart as long as their letters keep a pixel
  // between them.
  void expect_letters_apart(const std::vector<TextBox>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(texts[i].box.overlaps(texts[j].box) && letters_touch(texts[i], texts[j]))
            << where(texts[i]) << " and " << where(texts[j]);
      }
    }
  }

  // Draws each text alone and looks for a letter's pixel of one on or beside one of the other.
  bool letters_touch(const TextBox& a, const TextBox& b) {
    const int left = static_cast<int>(std::min(a.box.left, b.box.left)) - 1;
    const int top = static_cast<int>(std::min(a.box.top, b.box.top)) - 1;
    const SDL_Rect area{left, top, static_cast<int>(std::max(a.box.right, b.box.right)) + 2 - left,
                        static_cast<int>(std::max(a.box.bottom, b.box.bottom)) + 2 - top};
    const std::vector<bool> first = ink(a, area), second = ink(b, area);
    for (int y = 1; y + 1 < area.h; ++y) {
      for (int x = 1; x + 1 < area.w; ++x) {
        if (!second[y * area.w + x]) continue;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (first[(y + dy) * area.w + x + dx]) return true;
          }
        }
      }
    }
    return false;
  }

 private:
  // The pixels of `area` a text alone lights, drawn white on black.
  std::vector<bool> ink(const TextBox& t, const SDL_Rect& area) {
    Canvas& screen = display_.canvas();
    screen.clear(kBlack);
    TextStyle white = t.style;
    white.colour = kWhite;
    screen.text(t.text, t.x, t.y, white);
    SDL_Surface* picture = display_.surface();
    std::vector<bool> lit(static_cast<size_t>(area.w * area.h));
    for (int y = 0; y < area.h; ++y) {
      for (int x = 0; x < area.w; ++x) {
        const int px = area.x + x, py = area.y + y;
        if (px < 0 || py < 0 || px >= picture->w || py >= picture->h) continue;
        const auto* row = static_cast<const Uint8*>(picture->pixels) + py * picture->pitch;
        lit[y * area.w + x] = (reinterpret_cast<const Uint32*>(row)[px] & 0xFFFFFF) != 0;
      }
    }
    return lit;
  }

  SdlSystem sdl_{true};
  HeadlessDisplay display_;
  MeasuringCanvas canvas_;
};

}  // namespace bonbonia::testing
