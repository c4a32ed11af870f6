/*
 * Breaks text into lines, measures them and draws them through the copier. A font with a strip is
 * copied glyph by glyph; other text, runs of fallback characters included, comes from cached
 * textures, one per line. Layout is worked out at scale 1 and scaled only when a rectangle is
 * handed to the copier, so a text that grows or shrinks keeps using the same textures. draw() must
 * set the anchor and scale before the line helpers run, since text_rect() reads them.
 */
#include "platform/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/text_lines.h"
#include "platform/picture_copier.h"

namespace bonbonia {
namespace {

// Enough for every text on a screen plus the ones of the previous screen.
constexpr size_t kTextCacheSize = 256;
// Widths of texts measured, forgotten all at once when full; far more than a screen measures.
constexpr size_t kWidthCacheSize = 1024;

double anchor(HAlign a) {
  return a == HAlign::left ? 0 : a == HAlign::centre ? 0.5 : 1;
}
// Likewise the share of the whole block's height that lies above y.
double anchor(VAlign a) {
  return a == VAlign::top ? 0 : a == VAlign::middle ? 0.5 : 1;
}

}  // namespace

// Stored keys are hashed through the same view, so a lookup by view finds them without building a
// string.
size_t SdlText::TextKeyHash::operator()(const TextKeyView& k) const {
  const size_t h = std::hash<std::string_view>{}(k.text);
  // Mixed in 64 bits: size_t is 32 bits wide in the browser build.
  const uint64_t mix = (static_cast<uint64_t>(k.font) * 0x9E3779B97F4A7C15ull) ^
                       (static_cast<uint64_t>(k.wrap) << 20) ^
                       (static_cast<uint64_t>(k.outline) << 40);
  return h ^ static_cast<size_t>(mix);
}

SdlText::SdlText(SDL_Renderer* renderer, const std::string& asset_dir,
                 std::span<const FontDef> fonts, PictureCopier& copier)
    : renderer_(renderer), copier_(copier), fonts_(renderer, asset_dir, fonts) {}

SdlText::~SdlText() = default;

// For a strip font this walks the line just as draw_bitmap_line() does. The two must split and
// advance alike, or centred and right-aligned text would shift.
double SdlText::line_width(const LoadedFont& font, std::string_view line) {
  if (line.empty()) return 0;
  if (!font.strip) {
    // Measuring shapes the text, which allocates: a text measured every frame is measured once.
    const int index = fonts_.index_of(font);
    // Wrap and outline are 0 in these keys, as the width depends on neither.
    if (const auto it = widths_.find(TextKeyView{index, 0, 0, line}); it != widths_.end()) {
      return it->second;
    }
    if (widths_.size() >= kWidthCacheSize) widths_.clear();
    // A view need not end in a null character, which SDL_ttf needs.
    c_text_.assign(line);
    int w = 0, h = 0;
    TTF_SizeUTF8(font.ttf.get(), c_text_.c_str(), &w, &h);
    widths_.emplace(TextKey{index, 0, 0, std::string(line)}, w);
    return w;
  }
  const LoadedFont* fallback = fonts_.at(font.def->fallback);
  double width = 0;
  size_t i = 0;
  while (i < line.size()) {
    const int g = font.glyph_of(line[i]);
    if (g >= 0) {
      width += font.glyph_width[g];
      ++i;
      continue;
    }
    // A run of characters the strip lacks, measured as one text of the fallback font.
    size_t end = i + 1;
    while (end < line.size() && font.glyph_of(line[end]) < 0) ++end;
    // Without a fallback the run adds no width, and drawing skips it without advancing either.
    if (fallback) width += line_width(*fallback, line.substr(i, end - i));
    i = end;
  }
  return width;
}

void SdlText::break_lines(const LoadedFont& font, std::string_view text, double wrap,
                          std::vector<std::string_view>& out) {
  // Wrapping measures with line_width(), so lines break by the widths they are placed with.
  break_text_lines(
      text, wrap, [&](std::string_view line) { return line_width(font, line); }, out);
}

void SdlText::forget_oldest() {
  // Scans the whole cache, which must not be empty; text_block() calls this only when the cache is
  // full.
  auto oldest = std::min_element(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) {
    return a.second.last_used < b.second.last_used;
  });
  for (const TextLine& line : oldest->second.lines) {
    // The copier is told while the texture still exists, before the erase below destroys it.
    if (line.texture) copier_.forget(line.texture.get());
  }
  texts_.erase(oldest);
}

// The font index must be one that at() accepts; both callers check it first. The reference holds
// until a later call evicts the block, so use it before asking for another text.
const SdlText::TextBlock& SdlText::text_block(int font, std::string_view text, int wrap,
                                              int outline) {
  ++clock_;
  auto it = texts_.find(TextKeyView{font, wrap, outline, text});
  if (it != texts_.end()) {
    it->second.last_used = clock_;
    return it->second;
  }
  // Room is made before the new block goes in, so the new block cannot be the one evicted.
  if (texts_.size() >= kTextCacheSize) forget_oldest();
  const LoadedFont& f = *fonts_.at(font);
  TextBlock block;
  block.last_used = clock_;
  // Not the shared lines_: draw() may be going through that one when a strip font's fallback run
  // leads here.
  std::vector<std::string_view> lines;
  break_lines(f, text, wrap, lines);
  for (std::string_view line : lines) {
    // An empty line, or one that failed to render, still takes its place, so the lines below keep
    // their distance.
    TextLine out{nullptr, 0, f.height, outline};
    if (!line.empty()) {
      c_text_.assign(line);
      if (const SurfacePtr s = render_white(f.ttf.get(), c_text_.c_str(), outline)) {
        out.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        // The layout size leaves the outline out: a surface 106 wide with outline 3 counts as 100.
        out.width = s->w - 2 * outline;
        out.height = s->h - 2 * outline;
      }
      if (out.texture) SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    }
    block.lines.push_back(std::move(out));
  }
  return texts_.emplace(TextKey{font, wrap, outline, std::string(text)}, std::move(block))
      .first->second;
}

// Distances from the anchor are multiplied by the scale. With anchor 360 and scale 2, a left edge
// at 310 moves to 360 - 50 * 2 = 260, and a width of 100 becomes 200.
SDL_FRect SdlText::text_rect(double left, double top, double width, double height) const {
  const double s = text_scale_;
  return SDL_FRect{static_cast<float>(text_x_ + (left - text_x_) * s),
                   static_cast<float>(text_y_ + (top - text_y_) * s), static_cast<float>(width * s),
                   static_cast<float>(height * s)};
}

void SdlText::draw_line(const TextLine& line, double x, double y, Colour colour) {
  if (!line.texture) return;
  // The whole texture is copied, outline included, and starts pad earlier so that the letters
  // themselves begin at x, y.
  const int w = line.width + 2 * line.pad, h = line.height + 2 * line.pad;
  copier_.copy(line.texture.get(), nullptr, SDL_Rect{0, 0, w, h},
               text_rect(x - line.pad, y - line.pad, w, h), colour, SDL_BLENDMODE_BLEND);
}

void SdlText::draw_bitmap_line(const LoadedFont& font, std::string_view line, double x, double y,
                               Colour colour) {
  const int fallback = font.def->fallback;
  const bool has_fallback = fonts_.at(fallback) != nullptr;
  size_t i = 0;
  while (i < line.size()) {
    const int g = font.glyph_of(line[i]);
    if (g >= 0) {
      const int w = font.glyph_width[g];
      copier_.copy(font.strip.get(), font.strip_pixels.get(),
                   SDL_Rect{font.glyph_x[g], 0, w, font.height}, text_rect(x, y, w, font.height),
                   colour, SDL_BLENDMODE_BLEND);
      x += w;
      ++i;
      continue;
    }
    // A multi-byte UTF-8 character has only bytes the strip lacks, so a run never cuts one in
    // half. In "A€B", with A and B in the strip, the run is bytes 1 to 3.
    size_t end = i + 1;
    while (end < line.size() && font.glyph_of(line[end]) < 0) ++end;
    // The line has no "#" left and -1 turns wrapping off, so the run is a single line.
    if (has_fallback) {
      // Outlined like the strip; its outline may spill onto the neighbours' outline margins.
      const TextLine& run =
          text_block(fallback, line.substr(i, end - i), -1, font.outline).lines.front();
      draw_line(run, x, y + font.fallback_dy, colour);
      x += run.width;
    }
    i = end;
  }
}

void SdlText::draw(std::string_view text, double x, double y, const TextStyle& style) {
  const LoadedFont* f = fonts_.at(style.font);
  if (!f || text.empty() || style.colour.a == 0 || style.scale <= 0) return;
  text_x_ = x;
  text_y_ = y;
  text_scale_ = style.scale;
  const double spacing = style.line_spacing > 0 ? style.line_spacing : f->line_skip;
  const double across = anchor(style.halign);
  // Rounded to a whole number because it is part of the cache key; -1 means no wrapping.
  const int wrap = style.wrap_width > 0 ? static_cast<int>(std::lround(style.wrap_width)) : -1;

  // Asks for the strip itself, so a bitmap font whose strip could not be made is drawn from
  // textures.
  if (f->strip) {
    break_lines(*f, text, wrap, lines_);
    // Three lines spaced 50 apart and 40 high take 2 * 50 + 40 = 140, so centred on y = 640 they
    // start at 570.
    const double top = y - ((lines_.size() - 1) * spacing + f->height) * anchor(style.valign);
    for (size_t i = 0; i < lines_.size(); ++i) {
      const double w = line_width(*f, lines_[i]);
      draw_bitmap_line(*f, lines_[i], x - w * across, top + i * spacing, style.colour);
    }
    return;
  }
  const TextBlock& block = text_block(style.font, text, wrap, 0);
  const double top = y - ((block.lines.size() - 1) * spacing + f->height) * anchor(style.valign);
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    draw_line(line, x - line.width * across, top + i * spacing, style.colour);
  }
}

// Repeats draw()'s early exits and layout without drawing; a change to either belongs in both.
Box SdlText::area(std::string_view text, double x, double y, const TextStyle& style) {
  const LoadedFont* f = fonts_.at(style.font);
  if (!f || text.empty() || style.colour.a == 0 || style.scale <= 0) return {};
  const double spacing = style.line_spacing > 0 ? style.line_spacing : f->line_skip;
  const double across = anchor(style.halign);
  const int wrap = style.wrap_width > 0 ? static_cast<int>(std::lround(style.wrap_width)) : -1;
  break_lines(*f, text, wrap, lines_);
  const double top = y - ((lines_.size() - 1) * spacing + f->height) * anchor(style.valign);
  double left = x, right = x;
  for (std::string_view line : lines_) {
    const double w = line_width(*f, line);
    left = std::min(left, x - w * across);
    right = std::max(right, x - w * across + w);
  }
  // Outlines, and fallback text moved onto a strip's baseline, reach past the layout.
  const LoadedFont* fallback = f->strip ? fonts_.at(f->def->fallback) : nullptr;
  // With outline 3, a shift of 11 and a fallback no taller than the strip, the margin is 3 + 11 +
  // 2 = 16.
  const double reach = f->outline + std::abs(f->fallback_dy) + 2 +
                       (fallback ? std::max(0, fallback->height - f->height) : 0);
  const double bottom = top + (lines_.size() - 1) * spacing + std::max(f->height, f->line_skip);
  const double s = style.scale;
  // The margin is scaled along with the text, by the same mapping as text_rect().
  return Box{x + (left - reach - x) * s, y + (top - reach - y) * s, x + (right + reach - x) * s,
             y + (bottom + reach - y) * s};
}

double SdlText::width(int font, std::string_view text) {
  const LoadedFont* f = fonts_.at(font);
  if (!f) return 0;
  // Overwrites the scratch lines, and breaks only at "#", so the result is the widest unwrapped
  // line at scale 1.
  break_lines(*f, text, -1, lines_);
  double widest = 0;
  for (std::string_view line : lines_) widest = std::max(widest, line_width(*f, line));
  return widest;
}

double SdlText::height(int font, std::string_view text) const {
  const LoadedFont* f = fonts_.at(font);
  if (!f) return 0;
  // Counts only "#" breaks, with the font's own line distance: two breaks, a skip of 50 and a
  // height of 40 give 140.
  const auto breaks = std::count(text.begin(), text.end(), '#');
  return breaks * f->line_skip + f->height;
}

}  // namespace bonbonia
