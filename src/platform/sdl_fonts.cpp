/*
 * Opens the fonts of a table and, for those marked bitmap, renders the listed characters one by
 * one and packs them side by side into a single texture. Every font is opened before any strip is
 * built, because placing a strip's fallback text needs the fallback's ascent. The glyph numbers,
 * edges and widths recorded while packing are what text drawing later uses to cut single
 * characters out of the strip.
 */
#include "platform/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace bonbonia {
namespace {

constexpr SDL_Colour kGlyphOutline{30, 18, 36, 255};
constexpr SDL_Colour kWhiteText{255, 255, 255, 255};

}  // namespace

// An outlined text is rendered twice, dark with the outline and white without it. The dark picture
// is larger by the outline on each side, so the white one is laid at (outline, outline) to sit in
// its middle.
SurfacePtr render_white(TTF_Font* ttf, const char* text, int outline) {
  if (outline <= 0) return SurfacePtr(TTF_RenderUTF8_Blended(ttf, text, kWhiteText));
  TTF_SetFontOutline(ttf, outline);
  SurfacePtr out(TTF_RenderUTF8_Blended(ttf, text, kGlyphOutline));
  // The outline is a setting of the font itself: left on, it would thicken the fill below and
  // widen later measurements.
  TTF_SetFontOutline(ttf, 0);
  const SurfacePtr fill(TTF_RenderUTF8_Blended(ttf, text, kWhiteText));
  if (!out || !fill) return nullptr;
  SDL_Rect at{outline, outline, fill->w, fill->h};
  SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(fill.get(), nullptr, out.get(), &at);
  return out;
}

SdlFonts::SdlFonts(SDL_Renderer* renderer, const std::string& asset_dir,
                   std::span<const FontDef> fonts)
    : fonts_(fonts.size()) {
  for (size_t i = 0; i < fonts.size(); ++i) open(asset_dir, fonts[i], fonts_[i]);
  // After all are open: a strip's baseline is matched to its fallback's.
  for (LoadedFont& f : fonts_) {
    if (f.def->bitmap) build_strip(renderer, f);
  }
}

const LoadedFont* SdlFonts::at(int font) const {
  // A font that failed to open keeps its place, so the indexes of the others still match the
  // table.
  if (font < 0 || static_cast<size_t>(font) >= fonts_.size() || !fonts_[font].ttf) return nullptr;
  return &fonts_[font];
}

void SdlFonts::open(const std::string& asset_dir, const FontDef& def, LoadedFont& font) {
  // Only a pointer is kept, so the table must outlive the fonts.
  font.def = &def;
  font.glyph.fill(-1);
  const std::string path = asset_dir + "/fonts/" + def.file;
  font.ttf.reset(TTF_OpenFont(path.c_str(), def.size));
  if (!font.ttf) {
    std::fprintf(stderr, "bonbonia: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
    return;
  }
  font.height = TTF_FontHeight(font.ttf.get());
  font.line_skip = TTF_FontLineSkip(font.ttf.get());
}

void SdlFonts::build_strip(SDL_Renderer* renderer, LoadedFont& font) {
  const FontDef& def = *font.def;
  if (!font.ttf || !def.glyphs) return;
  // In whole pixels: sizes up to 41 get 2, size 42 gets 3, size 56 gets 4.
  const int outline = std::max(2, def.size / 14);
  font.outline = outline;
  std::vector<SurfacePtr> glyphs;
  int strip_width = 0, strip_height = 0;
  for (const char* c = def.glyphs; *c; ++c) {
    const auto code = static_cast<unsigned char>(*c);
    // Bytes from 128 up, the parts of longer UTF-8 characters, have no entry and are left to the
    // fallback.
    if (code >= font.glyph.size()) continue;
    const char one[2] = {*c, 0};
    SurfacePtr g = render_white(font.ttf.get(), one, outline);
    if (!g) continue;
    // Numbered by glyphs kept, not by place in the list, so a skipped character leaves no gap
    // between the three tables. Widths 20 and 24 give left edges 0 and 20.
    font.glyph[code] = static_cast<int16_t>(glyphs.size());
    font.glyph_x.push_back(strip_width);
    font.glyph_width.push_back(g->w);
    strip_width += g->w;
    strip_height = std::max(strip_height, g->h);
    glyphs.push_back(std::move(g));
  }
  SurfacePtr strip(SDL_CreateRGBSurfaceWithFormat(
      0, std::max(1, strip_width), std::max(1, strip_height), 32, SDL_PIXELFORMAT_ARGB8888));
  if (strip) {
    for (size_t i = 0; i < glyphs.size(); ++i) {
      SDL_Rect at{font.glyph_x[i], 0, glyphs[i]->w, glyphs[i]->h};
      // Copied with their alpha as it is; blending onto the empty strip would darken the soft
      // edges.
      SDL_SetSurfaceBlendMode(glyphs[i].get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyphs[i].get(), nullptr, strip.get(), &at);
    }
    font.strip.reset(SDL_CreateTextureFromSurface(renderer, strip.get()));
    font.strip_pixels = std::move(strip);
  }
  if (!font.strip) {
    // Without a strip the font is drawn like a TrueType one, so no character may point into it.
    font.glyph.fill(-1);
    return;
  }
  SDL_SetTextureBlendMode(font.strip.get(), SDL_BLENDMODE_BLEND);
  font.height = strip_height;
  font.line_skip = strip_height;
  if (const LoadedFont* fb = at(def.fallback); fb && fb->ttf) {
    // With outline 3 and ascents 40 and 32, fallback text moves down 3 + 40 - 32 = 11 pixels.
    font.fallback_dy = outline + TTF_FontAscent(font.ttf.get()) - TTF_FontAscent(fb->ttf.get());
  }
}

}  // namespace bonbonia
