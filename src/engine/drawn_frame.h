#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/box.h"
#include "engine/canvas.h"
#include "engine/changed_areas.h"

namespace bonbonia {

// One drawing command of a recorded frame.
struct DrawCommand {
  enum class Type { clear, sprite, sprites, rect, round_rect, text };
  Type type = Type::clear;
  const SpriteSheet* sheet = nullptr;  // sprite, sprites
  int frame = 0;
  SpriteDraw how{};  // sprites: drawn at the frame's points [at, at + count), x and y 0
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, radius = 0;  // rectangles; text: (x1, y1)
  Colour colour{};
  bool outline = false;
  TextStyle style{};   // text: its characters are the frame's texts [text_at, text_at + text_size)
  size_t text_at = 0;  // text, and sprites' points
  size_t text_size = 0;
  bool still = false;  // drawn as still (Canvas::still)

  bool operator==(const DrawCommand&) const = default;
};

// What the real canvas's layer picture shows: the still start of the frame last drawn into it.
// Shared by the frames replayed onto that canvas.
class StillLayer {
 public:
  // The picture was lost (a render target gone with its device): it is drawn again next time.
  void forget();

 private:
  friend class DrawnFrame;
  std::vector<DrawCommand> commands_;
  std::string texts_;
};

// What one frame draws, kept as a list of commands rather than drawn: compared with the frame
// shown last, so a window can skip drawing and presenting a frame that would look the same, and
// replayed onto the real canvas when it would not, whole or only where it would look different.
// Measuring texts and loading pictures go straight to the real canvas. Once warmed up, recording
// allocates nothing.
//
// With a layer, the still start of a frame (Canvas::still) is drawn into the real canvas's layer
// picture and copied from there, drawn again only when it would look different.
class DrawnFrame final : public Canvas {
 public:
  explicit DrawnFrame(Canvas& target, StillLayer* layer = nullptr)
      : target_(target), layer_(layer) {
    // Every text of a busy frame, so that a frame with more of them than before grows nothing.
    texts_.reserve(4096);
  }
  DrawnFrame(const DrawnFrame&) = delete;
  DrawnFrame& operator=(const DrawnFrame&) = delete;

  void still(bool on) override { still_ = on; }
  // Starts a new frame: what was recorded before is forgotten.
  void clear(Colour colour) override;
  void sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) override;
  void sprites(const SpriteSheet& sheet, int frame, const SpriteDraw& how,
               std::span<const CanvasPoint> at) override;
  void rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                  bool outline) override;
  void text(std::string_view text, double x, double y, const TextStyle& style) override;
  double text_width(int font, std::string_view text) override;
  double text_height(int font, std::string_view text) override;
  void read_ahead(std::span<const SpriteSheet* const> sheets) override {
    target_.read_ahead(sheets);
  }
  void start_scene(std::span<const SpriteSheet* const> sheets, bool layer) override {
    target_.start_scene(sheets, layer);
  }
  void ready_sizes(const SpriteSheet& sheet, std::span<const SpriteDraw> looks, double smallest,
                   double largest) override {
    target_.ready_sizes(sheet, looks, smallest, largest);
  }
  void ready_scales(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                    std::span<const double> sizes) override {
    target_.ready_scales(sheet, looks, sizes);
  }
  // Draws the frame onto the real canvas and saves that.
  bool save_png(const std::string& path) override;

  // Whether the two frames draw exactly the same things in the same order.
  bool same_as(const DrawnFrame& other) const;
  // Where this frame would look different from `shown`, the frame the real canvas shows: the
  // areas of what one draws and the other does not, each command paired with an equal one of the
  // other frame where it can be. A picture drawn turned or mirrored is drawn whole in one area or
  // not at all, since a software renderer samples such a copy differently when it is cut.
  void changes_since(const DrawnFrame& shown, ChangedAreas& out) const;
  // Draws the recorded frame onto the real canvas.
  void replay() const;
  // The heap the recording holds.
  size_t held_bytes() const;
  // Draws the recorded frame onto the real canvas inside the areas only: over the frame that
  // `areas` were found against, it leaves the canvas as replay() would.
  void replay(const ChangedAreas& areas) const;

 private:
  using Command = DrawCommand;

  void push(Command command, const Box& area);
  // How many commands at the start of the frame are still (the clear before them included).
  size_t still_count(size_t& text_end) const;
  // Draws the still start of the frame into the layer picture unless it shows that already; the
  // number of commands the picture stands for, 0 when it is not used.
  size_t ready_layer() const;
  void replay(size_t from, size_t to) const;
  void replay_one(const Command& c) const;
  // Whether command i of `shown` and command j of this frame draw the same.
  bool same_command(const DrawnFrame& shown, size_t i, size_t j) const;
  std::string_view text_of(const Command& c) const;
  std::span<const CanvasPoint> points_of(const Command& c) const;

  Canvas& target_;
  StillLayer* layer_;
  bool still_ = false;
  std::vector<Command> commands_;
  std::vector<Box> areas_;           // of each command: the part of the canvas it may change
  std::string texts_;                // every text of the frame, end to end
  std::vector<CanvasPoint> points_;  // where the frame's sprites commands draw, end to end
};

}  // namespace bonbonia
