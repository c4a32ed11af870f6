#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/font_def.h"
#include "platform/scaled_copies.h"
#include "platform/texture_twins.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace bonbonia {

// Canvas on an SDL renderer whose drawing area is the 720 x 1280 canvas (directly, or through
// a logical size). A target texture that is the renderer's target when the canvas is made is
// what it will draw on. Pictures load on first use unless readied when their scene starts; texts
// are kept as textures so drawing the same text again costs one copy. Small pictures drawn turned
// are turned once into a strip of angles, since the software renderer's turning copy is many times
// a plain one; drawn at other sizes, they are scaled once per size into shared pages. A picture
// drawn several ways has a twin for each, so that the software renderer, which plans its copying
// for one way at a time, need not plan again on every switch.
class SdlCanvas final : public Canvas {
 public:
  // Art is read from <asset_dir>/art, fonts from <asset_dir>/fonts. Fonts and the glyph strips
  // of bitmap fonts are made here.
  SdlCanvas(SDL_Renderer* renderer, std::string asset_dir, std::span<const FontDef> fonts);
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
  // The layer picture is a target texture in the format of what the canvas draws on.
  bool begin_layer() override;
  void end_layer() override;
  void draw_layer() override;
  void clear(Colour colour) override;
  void sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) override;
  void rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                  bool outline) override;
  void text(std::string_view text, double x, double y, const TextStyle& style) override;
  double text_width(int font, std::string_view text) override;
  double text_height(int font, std::string_view text) override;
  bool save_png(const std::string& path) override;
  // The colour of the last clear.
  Colour clear_colour() const { return clear_colour_; }
  // Whether the sheet's picture is held, as a texture or as pixels read for one.
  bool holds(const SpriteSheet& sheet) const;
  bool has_layer() const { return layer_ != nullptr; }

 private:
  // Readies the sets not yet made textures, decoding them on several threads at once.
  void preload(std::span<const SpriteSheet* const> sheets);
  void plan_drawing(std::span<const SpriteSheet* const> sheets);
  struct SheetTexture {
    SDL_Texture* texture = nullptr;  // null: the PNG could not be loaded
    SDL_Surface* pixels = nullptr;   // ARGB8888, kept to scale from when the sheet is small
    int frame_width = 0;             // one frame in texture pixels
    int height = 0;
    bool opaque = false;  // no alpha channel: copied without blending when fully opaque
  };

  // 5.6 degrees apart: under a pixel at the rim of a picture small enough to be turned ahead.
  static constexpr int kTurnSteps = 64;
  struct FramePixels;
  // One frame of a small picture, stretched to an aspect and turned to every step of a circle,
  // side by side, each step made when first drawn. A picture that looks the same turned needs
  // none.
  struct TurnedFrames {
    TurnedFrames() = default;
    TurnedFrames(const TurnedFrames&) = delete;
    TurnedFrames& operator=(const TurnedFrames&) = delete;
    ~TurnedFrames();

    SDL_Texture* texture = nullptr;  // null: round, or could not be made
    int steps = 0;                   // 1: round, drawn unturned; 0: draw with the turning copy
    int size = 0;                    // of one square step, texture pixels
    double texel = 1;                // canvas units per texture pixel at scale 1
    double aspect = 1;               // y stretch of the source
    double ox = 0, oy = 0;           // origin in the source's pixels
    std::unique_ptr<FramePixels> source;
    std::array<bool, kTurnSteps> made{};
  };
  // Sheet, frame and the aspect (y scale / x scale) in 1/256ths.
  using TurnedKey = std::tuple<const SpriteSheet*, int, int>;

  struct LoadedFont {
    const FontDef* def = nullptr;
    TTF_Font* ttf = nullptr;  // null: the file could not be opened
    int height = 0;           // one line
    int line_skip = 0;        // default distance between lines
    // Bitmap fonts only.
    SDL_Texture* strip = nullptr;
    SDL_Surface* strip_pixels = nullptr;  // to scale glyphs from
    std::array<int16_t, 128> glyph{};     // strip index per ASCII character, -1 not in the strip
    std::vector<int> glyph_x;             // left edge of each glyph in the strip
    std::vector<int> glyph_width;
    int outline = 0;      // outline thickness, also given to fallback text
    int fallback_dy = 0;  // moves fallback text onto the strip's baseline
  };

  struct TextLine {
    SDL_Texture* texture = nullptr;  // null for an empty line
    int width = 0;                   // size in the layout, without the outline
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

  // Makes the layer picture if there is none; false when it cannot be made.
  bool make_layer();
  // Frees the sheet's texture and every picture made from it.
  void let_go(const SpriteSheet& sheet, const SheetTexture& t);
  // The sizes that draw at different pixel sizes like `look`, and the pixels of all their frames.
  static std::vector<double> one_per_size(const SpriteSheet& sheet, const SpriteDraw& look,
                                          std::span<const double> sizes, size_t& pixels);
  // Frees a picture's texture with everything made from it: its scaled copies and twins.
  void free_texture(SDL_Texture* texture);
  // Frees a texture that is only drawn, a scaled copy, with its twins.
  void free_drawn(SDL_Texture* texture);
  const SheetTexture& sheet_texture(const SpriteSheet& sheet);
  // Decodes the sheets' PNGs on several threads into `out` (null where one cannot be read).
  void decode(std::span<const SpriteSheet* const> sheets, std::vector<SDL_Surface*>& out) const;
  // Waits for the pictures being read ahead and keeps them in read_.
  void finish_reading();
  // The sheet's pixels, read ahead or read now; the caller owns them.
  SDL_Surface* take_pixels(const SpriteSheet& sheet);
  // Files the decoded sheet (null: it could not be read) and frees the surface.
  const SheetTexture& add_sheet(const SpriteSheet& sheet, SDL_Surface* pixels);
  std::string sheet_path(const SpriteSheet& sheet) const;
  TurnedFrames& turned_frames(const SpriteSheet& sheet, const SheetTexture& t, int frame,
                              int aspect);
  bool looks_round(const TurnedFrames& turned);
  // Nearest or smoothed sampling for a small picture drawn at this magnification.
  static void set_sampling(SDL_Texture* texture, double magnification);
  // Draws with the strip's step nearest the angle, scaled evenly by `scale`.
  void draw_turned(TurnedFrames& turned, const SpriteDraw& how, double scale, uint8_t alpha);
  SDL_Texture* corner_texture(int radius, bool outline);
  void load_font(const FontDef& def, LoadedFont& font);
  void build_strip(LoadedFont& font);
  const LoadedFont* font_at(int font) const;

  // Width of one line (no "#") in the font.
  double line_width(const LoadedFont& font, std::string_view line);
  // Splits at "#" and, when wrap > 0, between words so that no line is wider than wrap.
  void break_lines(const LoadedFont& font, std::string_view text, double wrap,
                   std::vector<std::string_view>& out);
  // The text's lines as textures, made on first use; white, or white in a dark outline.
  const TextBlock& text_block(int font, std::string_view text, int wrap, int outline);
  void draw_line(const TextLine& line, double x, double y, Colour colour);
  // Copies part of a picture with the colour and alpha `mod`. Drawn at another size, it is copied
  // from a picture scaled once to that size (whole pixels, as the renderer draws): the software
  // renderer would otherwise make a temporary picture and a second pass on every scaled blended
  // copy. A picture with `pixels` (its own, ARGB8888) is scaled into the pages of small copies,
  // which takes nothing from the heap. `blend` is an SDL_BlendMode.
  void copy_scaled(SDL_Texture* texture, SDL_Surface* pixels, const SDL_Rect& src,
                   const SDL_FRect& dst, Colour mod, int blend);
  SDL_Texture* scaled_copy(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
  // Frees the scaled copies of the texture (null: of every texture).
  void forget_scaled_copies(SDL_Texture* texture);
  void draw_bitmap_line(const LoadedFont& font, std::string_view line, double x, double y,
                        Colour colour);

  SDL_Renderer* renderer_;
  TextureTwins twins_;
  ScaledCopies small_copies_;
  SDL_Texture* layer_ = nullptr;         // the layer picture, made when first drawn into
  SDL_Texture* layer_target_ = nullptr;  // what was drawn on before the layer
  SDL_Texture* drawn_on_ = nullptr;      // what the canvas draws on; null: the window itself
  Colour clear_colour_ = kBlack;
  uint32_t layer_format_ = 0;
  std::string asset_dir_;
  std::vector<LoadedFont> fonts_;
  std::unordered_map<const SpriteSheet*, SheetTexture> sheets_;
  std::vector<const SpriteSheet*> reading_;  // being read ahead by reader_
  std::vector<SDL_Surface*> reading_pixels_;
  std::thread reader_;
  std::unordered_map<const SpriteSheet*, SDL_Surface*> read_;  // read ahead, not yet textures
  std::map<TurnedKey, TurnedFrames> turned_;
  std::unordered_map<int, SDL_Texture*> corners_;  // key: radius * 2 + outline
  std::unordered_map<TextKey, TextBlock, TextKeyHash, TextKeyEqual> texts_;
  std::unordered_map<TextKey, double, TextKeyHash, TextKeyEqual> widths_;  // of TTF lines
  // Texture, source x, y, w, h, then the size drawn at.
  using ScaledKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
  std::map<ScaledKey, SDL_Texture*> scaled_copies_;
  size_t scaled_pixels_ = 0;  // held by the scaled copies
  uint64_t text_clock_ = 0;   // stamps cache use, to find the least recently used text
  // A text's rectangle at scale 1 mapped through the scale of the text being drawn.
  SDL_FRect text_rect(double left, double top, double width, double height) const;

  std::vector<uint32_t> turn_scratch_;               // scratch: one turned step
  std::vector<std::string_view> lines_;              // scratch, kept to spare allocations
  double text_x_ = 0, text_y_ = 0, text_scale_ = 1;  // anchor and scale of the text being drawn
  std::string c_text_;                               // scratch: a line as a C string for SDL_ttf
};

}  // namespace bonbonia
