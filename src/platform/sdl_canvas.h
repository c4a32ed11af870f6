#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/font_def.h"
#include "platform/direct_sprites.h"
#include "platform/layer_picture.h"
#include "platform/picture_copier.h"
#include "platform/rectangles.h"
#include "platform/sdl_text.h"
#include "platform/sheet_cache.h"
#include "platform/texture_twins.h"
#include "platform/turned_strips.h"

namespace bonbonia {

// Canvas on an SDL renderer whose drawing area is the 720 x 1280 canvas (directly, or through
// a logical size). A target texture that is the renderer's target when the canvas is made is
// what it will draw on. Pictures load on first use unless readied when their scene starts; texts
// are kept as textures so drawing the same text again costs one copy. Small pictures drawn turned
// are turned once into a strip of angles, since the software renderer's turning copy is many times
// a plain one; drawn at other sizes, they are scaled once per size into shared pages. A picture
// drawn several ways has a twin for each, so that the software renderer, which plans its copying
// for one way at a time, need not plan again on every switch.
//
// The canvas places sprites and readies a scene's drawing; each kind of picture it keeps has an
// owner of its own: the sheets (sheet_cache), their turned strips (turned_strips), their scaled
// copies (picture_copier), texts and fonts (sdl_text, sdl_fonts), rectangles' corners
// (rectangles), the layer picture (layer_picture) and the twins (texture_twins); canvas_png saves
// what was drawn.
class SdlCanvas final : public Canvas {
 public:
  // Art is read from <asset_dir>/art, fonts from <asset_dir>/fonts. Fonts and the glyph strips
  // of bitmap fonts are made here.
  SdlCanvas(SDL_Renderer* renderer, const std::string& asset_dir, std::span<const FontDef> fonts);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void read_ahead(std::span<const SpriteSheet* const> sheets) override;
  // The scene's pictures are decoded on several threads at once. Letting a set go frees its
  // texture, what was turned or scaled from it, and its decoded pixels.
  void start_scene(std::span<const SpriteSheet* const> sheets, bool layer) override;
  // Makes the scaled copies of every size in the range, unless together they would take more
  // than a few megabytes, and the twins and turned strips the looks need.
  void ready_sizes(const SpriteSheet& sheet, std::span<const SpriteDraw> looks, double smallest,
                   double largest) override;
  void ready_scales(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                    std::span<const double> sizes) override;
  bool begin_layer() override { return layer_.begin(); }
  void end_layer() override { layer_.end(); }
  void draw_layer() override { layer_.draw(); }
  void clip(const PixelRect* area) override;
  void clear(Colour colour) override;
  void sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) override;
  // Finds the picture, its copy at the size and its way of drawing once for all the points.
  void sprites(const SpriteSheet& sheet, int frame, const SpriteDraw& how,
               std::span<const CanvasPoint> at) override;
  void rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                  bool outline) override;
  void text(std::string_view text, double x, double y, const TextStyle& style) override;
  Box text_area(std::string_view text, double x, double y, const TextStyle& style) override {
    return text_.area(text, x, y, style);
  }
  double text_width(int font, std::string_view text) override;
  double text_height(int font, std::string_view text) override;
  bool save_png(const std::string& path) override;
  // The canvas draws on these pixels in memory (ARGB8888) when the renderer's target is its own:
  // many copies of one small picture are then blended into them directly.
  void draw_in_memory(SDL_Surface* pixels) { direct_.draw_on(renderer_, pixels); }
  // The colour of the last clear.
  Colour clear_colour() const { return clear_colour_; }
  // Whether the sheet's picture is held, as a texture or as pixels read for one.
  bool holds(const SpriteSheet& sheet) const { return sheets_.holds(sheet); }
  bool has_layer() const { return layer_.exists(); }

 private:
  // Draws each sheet once, plainly, on what the canvas draws on.
  void plan_drawing(std::span<const SpriteSheet* const> sheets);
  // Blends the copies at the points straight into the pixels in memory; false when that is not
  // for here, and nothing was drawn.
  bool draw_directly(const SpriteSheet& sheet, const SheetPicture& picture, const SDL_Rect& src,
                     int w, int h, double qx, double qy, Colour mod, int blend,
                     std::span<const CanvasPoint> at);

  SDL_Renderer* renderer_;
  SDL_Texture* drawn_on_;  // what the canvas draws on; null: the window itself
  // Declared before everything that draws through it, so that it goes last.
  TextureTwins twins_;
  PictureCopier copier_;
  SheetCache sheets_;
  TurnedStrips turned_;
  Rectangles rectangles_;
  SdlText text_;
  LayerPicture layer_;
  DirectSprites direct_;
  Colour clear_colour_ = kBlack;
  bool clipped_ = false;
};

}  // namespace bonbonia
