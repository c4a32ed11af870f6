#include "platform/sdl_canvas.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/canvas_png.h"

namespace bonbonia {
namespace {

constexpr int kCanvasWidth = 720;
constexpr int kCanvasHeight = 1280;
// Sprites are drawn at this many scales per unit of scale, each way, so that a shrinking or
// growing picture meets the same sizes again rather than a new one in every frame, each a scaled
// copy to make. A step is under 4 pixels on a block, and such sizes pass in motion.
constexpr double kScaleSteps = 24;
// A picture readied at every size it will be drawn at, when those take no more than this: 2 MB.
constexpr size_t kReadiedSizesPixels = 1 << 19;

// A scale rounded to its step; never to nothing.
double stepped(double scale) {
  return std::max(1.0, std::round(scale * kScaleSteps)) / kScaleSteps;
}

// Where a sheet's frame drawn at (x, y) with these scales lands, its origin (ox, oy) scaled.
SDL_FRect placed(const SpriteSheet& sheet, double x, double y, double sx, double sy, double ox,
                 double oy) {
  return {static_cast<float>(x - ox), static_cast<float>(y - oy),
          static_cast<float>(sheet.width * sx), static_cast<float>(sheet.height * sy)};
}

// The sizes that draw at different pixel sizes like `look`, and the pixels of all their frames.
std::vector<double> one_per_size(const SpriteSheet& sheet, const SpriteDraw& look,
                                 std::span<const double> sizes, size_t& pixels) {
  std::vector<std::pair<int, int>> seen;
  std::vector<double> kept;
  pixels = 0;
  for (double size : sizes) {
    const SDL_FRect at = placed(sheet, 0, 0, stepped(std::abs(size * look.xscale)),
                                stepped(std::abs(size * look.yscale)), 0, 0);
    const std::pair<int, int> wh{static_cast<int>(std::lround(at.w)),
                                 static_cast<int>(std::lround(at.h))};
    if (size <= 0 || std::find(seen.begin(), seen.end(), wh) != seen.end()) continue;
    seen.push_back(wh);
    kept.push_back(size);
    pixels += static_cast<size_t>(wh.first) * wh.second * std::max(1, sheet.frames);
  }
  return kept;
}

// The format of what the renderer draws on, so that copying the layer onto it is a plain copy.
uint32_t target_format(SDL_Texture* target) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (target) SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  return format;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const std::string& asset_dir,
                     std::span<const FontDef> fonts)
    : renderer_(renderer),
      drawn_on_(SDL_GetRenderTarget(renderer)),
      twins_(renderer),
      copier_(renderer, twins_),
      sheets_(renderer, asset_dir + "/art"),
      turned_(renderer, copier_),
      rectangles_(renderer, twins_),
      text_(renderer, asset_dir, fonts, copier_),
      layer_(renderer, target_format(drawn_on_), kCanvasWidth, kCanvasHeight) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::clip(const PixelRect* area) {
  clipped_ = area != nullptr;
  const SDL_Rect r = area ? SDL_Rect{area->x, area->y, area->w, area->h} : SDL_Rect{};
  SDL_RenderSetClipRect(renderer_, area ? &r : nullptr);
}

void SdlCanvas::clear(Colour colour) {
  clear_colour_ = colour;
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  if (!clipped_) {
    SDL_RenderClear(renderer_);
    return;
  }
  // A clear ignores the clip: the clipped part is filled the same way instead.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::read_ahead(std::span<const SpriteSheet* const> sheets) {
  sheets_.read_ahead(sheets);
}

void SdlCanvas::start_scene(std::span<const SpriteSheet* const> sheets, bool layer) {
  sheets_.keep_only(sheets, [this](const SpriteSheet& sheet, const SheetPicture& picture) {
    turned_.forget(sheet);
    if (picture.texture) copier_.forget(picture.texture.get());
  });
  if (layer) {
    layer_.make();
  } else {
    layer_.let_go();
  }
  sheets_.preload(sheets);
  plan_drawing(sheets);
#if defined(__GLIBC__)
  // Freed pictures are large blocks the allocator may keep; handed back, the process shrinks.
  malloc_trim(0);
#endif
}

void SdlCanvas::plan_drawing(std::span<const SpriteSheet* const> sheets) {
  // Each drawn once, plainly, on what the canvas draws on, which the scene's first frame covers:
  // the renderer plans a picture's copying, and allocates, the first time it is drawn.
  DrawingOn on(renderer_, drawn_on_);
  for (const SpriteSheet* sheet : sheets) {
    const SpriteDraw plain{.x = static_cast<double>(sheet->origin_x),
                           .y = static_cast<double>(sheet->origin_y)};
    sprite(*sheet, 0, plain);
  }
}

void SdlCanvas::sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) {
  const CanvasPoint at{how.x, how.y};
  sprites(sheet, frame, how, std::span(&at, 1));
}

void SdlCanvas::sprites(const SpriteSheet& sheet, int frame, const SpriteDraw& how,
                        std::span<const CanvasPoint> at) {
  const double alpha = std::clamp(how.alpha, 0.0, 1.0) * how.tint.a;
  if (alpha < 0.5 || how.xscale == 0 || how.yscale == 0) return;
  const SheetPicture& t = sheets_.picture(sheet);
  if (!t.texture) return;
  const int frames = std::max(1, sheet.frames);
  frame = (frame % frames + frames) % frames;
  const SDL_Rect src{frame * t.frame_width, 0, t.frame_width, t.height};

  // A negative scale mirrors the picture about its origin.
  const double sx = std::abs(how.xscale), sy = std::abs(how.yscale);
  const double ox = (how.xscale < 0 ? sheet.width - sheet.origin_x : sheet.origin_x) * sx;
  const double oy = (how.yscale < 0 ? sheet.height - sheet.origin_y : sheet.origin_y) * sy;
  const int flip =
      (how.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (how.yscale < 0 ? SDL_FLIP_VERTICAL : 0);

  // Blending an opaque full-screen picture costs several times a plain copy in software.
  const SDL_BlendMode blend = how.blend == Blend::additive ? SDL_BLENDMODE_ADD
                              : t.opaque && alpha >= 254.5 ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND;
  const auto alpha8 = static_cast<uint8_t>(alpha + 0.5);
  double angle = how.angle;
  if (angle != 0 && flip == 0) {
    switch (turned_.draw(sheet, t, frame, how, sx, sy, alpha8, at)) {
      case TurnedStrips::Drawn::turned:
        return;
      case TurnedStrips::Drawn::round:
        angle = 0;  // turning it shows nothing
        break;
      case TurnedStrips::Drawn::not_here:
        break;
    }
  }
  const Colour mod{how.tint.r, how.tint.g, how.tint.b, alpha8};
  if (angle == 0 && flip == 0) {
    // The plain copy is much cheaper than the rotating one on the software renderer.
    const double qx = stepped(sx), qy = stepped(sy);
    const SDL_FRect first =
        placed(sheet, at[0].x, at[0].y, qx, qy, sheet.origin_x * qx, sheet.origin_y * qy);
    const int w = static_cast<int>(std::lround(first.w)),
              h = static_cast<int>(std::lround(first.h));
    if (at.size() > 1 && draw_directly(sheet, t, src, w, h, qx, qy, mod, blend, at)) return;
    const PictureCopier::Source from =
        copier_.source(t.texture.get(), t.pixels.get(), src, w, h, mod, blend);
    for (const CanvasPoint& p : at) {
      copier_.copy(from, placed(sheet, p.x, p.y, qx, qy, sheet.origin_x * qx, sheet.origin_y * qy));
    }
    return;
  }
  SDL_Texture* drawn = twins_.ready(t.texture.get(), mod, blend, true);
  const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  for (const CanvasPoint& p : at) {
    const SDL_FRect dst = placed(sheet, p.x, p.y, sx, sy, ox, oy);
    // The canvas turns counter-clockwise, SDL clockwise.
    SDL_RenderCopyExF(renderer_, drawn, &src, &dst, -angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

bool SdlCanvas::draw_directly(const SpriteSheet& sheet, const SheetPicture& picture,
                              const SDL_Rect& src, int w, int h, double qx, double qy, Colour mod,
                              int blend, std::span<const CanvasPoint> at) {
  std::array<SDL_Point, 32> corners;
  while (!at.empty()) {
    const size_t n = std::min(at.size(), corners.size());
    for (size_t i = 0; i < n; ++i) {
      const SDL_FRect dst =
          placed(sheet, at[i].x, at[i].y, qx, qy, sheet.origin_x * qx, sheet.origin_y * qy);
      // Whole pixels as SDL's software renderer places a copy: toward zero.
      corners[i] = {static_cast<int>(dst.x), static_cast<int>(dst.y)};
    }
    if (!direct_.draw(picture.pixels.get(), src, w, h, mod, blend, std::span(corners.data(), n))) {
      return false;
    }
    at = at.subspan(n);
  }
  return true;
}

void SdlCanvas::ready_sizes(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                            double smallest, double largest) {
  if (looks.empty() || largest < smallest) return;
  // The drawn size changes where either scale crosses the middle between two of its steps; one
  // size between each two such points finds every size.
  std::vector<double> changes{smallest, largest};
  for (double scale : {std::abs(looks.front().xscale), std::abs(looks.front().yscale)}) {
    for (double k = std::floor(smallest * scale * kScaleSteps); k <= largest * scale * kScaleSteps;
         ++k) {
      const double at = (k + 0.5) / (kScaleSteps * scale);
      if (at > smallest && at < largest) changes.push_back(at);
    }
  }
  std::sort(changes.begin(), changes.end());
  std::vector<double> between;
  for (size_t i = 0; i + 1 < changes.size(); ++i)
    between.push_back((changes[i] + changes[i + 1]) / 2);
  size_t pixels = 0;
  const std::vector<double> sizes = one_per_size(sheet, looks.front(), between, pixels);
  // One that grows large is made as it is drawn, each size once.
  if (pixels <= kReadiedSizesPixels) ready_scales(sheet, looks, sizes);
}

void SdlCanvas::ready_scales(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                             std::span<const double> sizes) {
  if (looks.empty() || !sheets_.picture(sheet).texture) return;
  size_t pixels = 0;
  const std::vector<double> distinct = one_per_size(sheet, looks.front(), sizes, pixels);
  // Drawn each way on what the canvas draws on, which plans the renderer's copying for it as well;
  // the scene's first frame covers it all. Making a picture's twin plans the picture for the twin,
  // so a second round plans every picture for the canvas again.
  DrawingOn on(renderer_, drawn_on_);
  for (int round = 0; round < 2; ++round) {
    for (double size : distinct) {
      for (SpriteDraw how : looks) {
        // Inside the canvas: the renderer stretches a picture that reaches past an edge otherwise.
        how.x = kCanvasWidth / 2.0;
        how.y = kCanvasHeight / 2.0;
        how.xscale *= size;
        how.yscale *= size;
        for (int frame = 0; frame < std::max(1, sheet.frames); ++frame) sprite(sheet, frame, how);
      }
    }
  }
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
  rectangles_.plain(x1, y1, x2, y2, colour, outline);
}

void SdlCanvas::round_rect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                           bool outline) {
  rectangles_.rounded(x1, y1, x2, y2, radius, colour, outline);
}

void SdlCanvas::text(std::string_view text, double x, double y, const TextStyle& style) {
  text_.draw(text, x, y, style);
}

double SdlCanvas::text_width(int font, std::string_view text) {
  return text_.width(font, text);
}

double SdlCanvas::text_height(int font, std::string_view text) {
  return text_.height(font, text);
}

bool SdlCanvas::save_png(const std::string& path) {
  return save_canvas_png(renderer_, kCanvasWidth, kCanvasHeight, path);
}

}  // namespace bonbonia
