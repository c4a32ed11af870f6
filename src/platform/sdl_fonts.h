#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/font_def.h"
#include "platform/sdl_handles.h"

namespace bonbonia {

// One font of the game's table, opened. A bitmap font also has a strip of its glyphs, white in a
// dark outline, made once; characters not in the strip are drawn with its fallback font.
struct LoadedFont {
  const FontDef* def = nullptr;
  FontPtr ttf;        // null: the file could not be opened
  int height = 0;     // one line
  int line_skip = 0;  // default distance between lines
  // Bitmap fonts only.
  TexturePtr strip;
  SurfacePtr strip_pixels;           // to scale glyphs from
  std::array<int16_t, 128> glyph{};  // strip index per ASCII character, -1 not in the strip
  std::vector<int> glyph_x;          // left edge of each glyph in the strip
  std::vector<int> glyph_width;
  int outline = 0;      // outline thickness, also given to fallback text
  int fallback_dy = 0;  // moves fallback text onto the strip's baseline

  // The character's glyph in the strip: a plain ASCII character listed in it; -1 otherwise.
  int glyph_of(char c) const {
    const auto u = static_cast<unsigned char>(c);
    return u < glyph.size() ? glyph[u] : -1;
  }
};

// The game's fonts, opened from <asset_dir>/fonts, with the glyph strips of the bitmap fonts.
class SdlFonts {
 public:
  SdlFonts(SDL_Renderer* renderer, const std::string& asset_dir, std::span<const FontDef> fonts);

  // The font at this index of the table; null when there is none or it could not be opened.
  const LoadedFont* at(int font) const;
  int index_of(const LoadedFont& font) const { return static_cast<int>(&font - fonts_.data()); }

 private:
  void open(const std::string& asset_dir, const FontDef& def, LoadedFont& font);
  void build_strip(SDL_Renderer* renderer, LoadedFont& font);

  std::vector<LoadedFont> fonts_;
};

// The text in white, which one texture can draw in every colour through its colour modulation;
// inside a dark outline when `outline` > 0, the picture that much larger on every side.
SurfacePtr render_white(TTF_Font* ttf, const char* text, int outline);

}  // namespace bonbonia
