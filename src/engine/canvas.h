#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/box.h"
#include "engine/changed_areas.h"
#include "engine/colour.h"
#include "engine/sprite_sheet.h"

namespace bonbonia {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };
enum class Blend { normal, additive };

// Where one sprite frame goes and how it looks.
struct SpriteDraw {
  double x = 0;  // reference point on the canvas
  double y = 0;
  double xscale = 1;     // horizontal scale
  double yscale = 1;     // vertical scale
  double angle = 0;      // degrees counter-clockwise
  Colour tint = kWhite;  // multiplied into the picture
  double alpha = 1;      // opacity 0..1
  Blend blend = Blend::normal;

  bool operator==(const SpriteDraw&) const = default;
};

// A point on the canvas.
struct CanvasPoint {
  double x = 0;
  double y = 0;

  bool operator==(const CanvasPoint&) const = default;
};

// How one text is laid out.
struct TextStyle {
  int font = 0;                  // index into the game's font table
  Colour colour = kWhite;        // fill colour (alpha included)
  HAlign halign = HAlign::left;  // anchor across
  VAlign valign = VAlign::top;   // anchor down
  double wrap_width = -1;        // wrap at this width; -1 never
  double line_spacing = -1;      // distance between lines; -1 the font's own
  double scale = 1;              // size factor, around the anchor point (x, y)

  bool operator==(const TextStyle&) const = default;
};

// The drawing interface every platform implements. Canvas units: 720 x 1280, y downward.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Starts reading picture sets on other threads, so that readying or drawing one later only
  // has to wait for what is not read by then.
  virtual void read_ahead(std::span<const SpriteSheet* const> sheets) { (void)sheets; }
  // A scene starts that draws only these picture sets: they are readied before they are first
  // drawn, so the first frame that shows one costs no more than any other, and every other set
  // is let go, with what was read ahead for it. So is the layer picture unless `layer`, in which
  // case it is made now rather than in the scene's first frame.
  virtual void start_scene(std::span<const SpriteSheet* const> sheets, bool layer) {
    (void)sheets;
    (void)layer;
  }
  // The set's frames will be drawn like each of `looks` (its x and y ignored) at every size from
  // `smallest` to `largest` times the looks' scales, as a particle that grows or shrinks is: a
  // canvas that keeps a picture for each size and way it is drawn may make them all now, while
  // the scene starts, rather than one by one in play.
  virtual void ready_sizes(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                           double smallest, double largest) {
    (void)sheet;
    (void)looks;
    (void)smallest;
    (void)largest;
  }
  // As ready_sizes, at just these sizes, as a tween that always runs the same way draws.
  virtual void ready_scales(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                            std::span<const double> sizes) {
    (void)sheet;
    (void)looks;
    (void)sizes;
  }
  // Whether what is drawn next is still: the scene's backdrop and the board's cells, the same
  // for many frames. A canvas may keep the still drawing at the start of a frame as one picture.
  virtual void still(bool on) { (void)on; }
  // The canvas's layer picture, 720 x 1280: what is drawn between begin_layer() and end_layer()
  // goes into it, and draw_layer() copies it onto the canvas in one copy. begin_layer() is false
  // when the canvas has no layer picture; nothing goes into it then.
  virtual bool begin_layer() { return false; }
  virtual void end_layer() {}
  virtual void draw_layer() {}
  // Until the next call, drawing changes only the pixels inside `area` (null: anywhere), and a
  // clear clears only those. Drawing inside it looks exactly as drawing without it.
  virtual void clip(const PixelRect* area) { (void)area; }
  virtual void clear(Colour colour) = 0;
  virtual void sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) = 0;
  // The frame drawn the same way at each point in turn (how.x and how.y are not used), as that
  // many sprite() calls would: a burst's particles that share a look. A canvas may do it for less.
  virtual void sprites(const SpriteSheet& sheet, int frame, const SpriteDraw& how,
                       std::span<const CanvasPoint> at) {
    for (const CanvasPoint& p : at) {
      SpriteDraw one = how;
      one.x = p.x;
      one.y = p.y;
      sprite(sheet, frame, one);
    }
  }
  virtual void rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) = 0;
  virtual void round_rect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                          bool outline) = 0;
  // "#" in a text is a line break.
  virtual void text(std::string_view text, double x, double y, const TextStyle& style) = 0;
  // The part of the canvas the text would change, drawn so; at least what it covers.
  virtual Box text_area(std::string_view text, double x, double y, const TextStyle& style) {
    (void)text;
    (void)x;
    (void)y;
    (void)style;
    return Box{0, 0, ChangedAreas::kWidth, ChangedAreas::kHeight};
  }
  virtual double text_width(int font, std::string_view text) = 0;
  virtual double text_height(int font, std::string_view text) = 0;
  // Saves what has been drawn so far as a 720 x 1280 PNG; false when it could not be written.
  virtual bool save_png(const std::string& path) = 0;
};

}  // namespace bonbonia
