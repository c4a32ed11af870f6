#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/box.h"
#include "engine/canvas.h"
#include "engine/font_def.h"
#include "platform/sdl_fonts.h"
#include "platform/sdl_handles.h"

struct SDL_FRect;

namespace bonbonia {

class PictureCopier;

// Texts on the canvas: laid out in lines ("#" breaks one, a wrap width others), measured, and
// drawn. Owns the fonts and the texts made textures: a TrueType text is kept as a texture per
// line, so that drawing it again costs a copy, and its width is kept once measured; a bitmap font
// draws from its glyph strip, with runs of other characters kept as texts of its fallback.
class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, const std::string& asset_dir, std::span<const FontDef> fonts,
          PictureCopier& copier);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  void draw(std::string_view text, double x, double y, const TextStyle& style);
  // What draw() would change, or a little more; nothing when it would draw nothing.
  Box area(std::string_view text, double x, double y, const TextStyle& style);
  double width(int font, std::string_view text);
  double height(int font, std::string_view text) const;

 private:
  struct TextLine {
    TexturePtr texture;  // null for an empty line
    int width = 0;       // size in the layout, without the outline
    int height = 0;
    int pad = 0;  // outline around the layout size: the texture is this much larger per side
  };

  struct TextBlock {
    std::vector<TextLine> lines;
    uint64_t last_used = 0;
  };

  struct TextKey {
    int font;
    int wrap;
    int outline;
    std::string text;
  };
  struct TextKeyView {
    int font;
    int wrap;
    int outline;
    std::string_view text;
  };
  struct TextKeyEqual {
    using is_transparent = void;
    static TextKeyView view(const TextKey& k) { return {k.font, k.wrap, k.outline, k.text}; }
    static TextKeyView view(const TextKeyView& k) { return k; }
    bool operator()(const auto& a, const auto& b) const {
      const TextKeyView va = view(a), vb = view(b);
      return va.font == vb.font && va.wrap == vb.wrap && va.outline == vb.outline &&
             va.text == vb.text;
    }
  };
  struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(const TextKeyView& k) const;
    size_t operator()(const TextKey& k) const { return (*this)(TextKeyEqual::view(k)); }
  };

  // Width of one line (no "#") in the font.
  double line_width(const LoadedFont& font, std::string_view line);
  // Splits at "#" and, when wrap > 0, between words so that no line is wider than wrap.
  void break_lines(const LoadedFont& font, std::string_view text, double wrap,
                   std::vector<std::string_view>& out);
  // The text's lines as textures, made on first use; white, or white in a dark outline.
  const TextBlock& text_block(int font, std::string_view text, int wrap, int outline);
  // Frees the least recently used text, with what was made from it.
  void forget_oldest();
  // A text's rectangle at scale 1 mapped through the scale of the text being drawn.
  SDL_FRect text_rect(double left, double top, double width, double height) const;
  void draw_line(const TextLine& line, double x, double y, Colour colour);
  void draw_bitmap_line(const LoadedFont& font, std::string_view line, double x, double y,
                        Colour colour);

  SDL_Renderer* renderer_;
  PictureCopier& copier_;
  SdlFonts fonts_;
  std::unordered_map<TextKey, TextBlock, TextKeyHash, TextKeyEqual> texts_;
  std::unordered_map<TextKey, double, TextKeyHash, TextKeyEqual> widths_;  // of TTF lines
  uint64_t clock_ = 0;  // stamps cache use, to find the least recently used text

  std::vector<std::string_view> lines_;              // scratch, kept to spare allocations
  double text_x_ = 0, text_y_ = 0, text_scale_ = 1;  // anchor and scale of the text being drawn
  std::string c_text_;                               // scratch: a line as a C string for SDL_ttf
};

}  // namespace bonbonia
