// A recorded frame: two frames compare the same only when they draw exactly the same.

#include "engine/drawn_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime_test_world.h"

namespace bonbonia {
namespace {

constexpr SpriteSheet kSheet{"a", "a.png", 4, 10, 10, 5, 5};
constexpr SpriteSheet kOtherSheet{"b", "b.png", 4, 10, 10, 5, 5};

// One thing drawn differently from the plain frame.
enum class Change {
  none,
  clear_colour,
  sprite_sheet,
  sprite_frame,
  sprite_x,
  sprite_tint,
  sprite_alpha,
  sprite_angle,
  sprite_blend,
  rect_corner,
  rect_outline,
  round_radius,
  text_characters,
  text_split_elsewhere,  // the same characters end to end, in other pieces
  text_colour,
  text_scale,
  one_sprite_fewer,
  order_swapped,
};

void draw(Canvas& c, Change change) {
  c.clear(change == Change::clear_colour ? kWhite : kBlack);
  SpriteDraw how{.x = 100, .y = 200, .tint = Colour{200, 100, 50, 255}, .alpha = 0.5};
  if (change == Change::sprite_x) how.x += 0.001;
  if (change == Change::sprite_tint) how.tint.g = 101;
  if (change == Change::sprite_alpha) how.alpha = 0.51;
  if (change == Change::sprite_angle) how.angle = 1;
  if (change == Change::sprite_blend) how.blend = Blend::additive;
  const SpriteSheet& sheet = change == Change::sprite_sheet ? kOtherSheet : kSheet;
  auto sprites = [&] {
    c.sprite(sheet, change == Change::sprite_frame ? 2 : 1, how);
    if (change != Change::one_sprite_fewer) c.sprite(kSheet, 3, SpriteDraw{.x = 5});
  };
  auto rects = [&] {
    c.rect(1, 2, change == Change::rect_corner ? 31 : 30, 40, kWhite,
           change == Change::rect_outline);
    c.round_rect(10, 10, 90, 50, change == Change::round_radius ? 9 : 8, kWhite, false);
  };
  if (change == Change::order_swapped) {
    rects();
    sprites();
  } else {
    sprites();
    rects();
  }
  TextStyle style{.font = 1, .colour = kWhite};
  if (change == Change::text_colour) style.colour.b = 254;
  if (change == Change::text_scale) style.scale = 1.01;
  const bool split = change == Change::text_split_elsewhere;
  c.text(change == Change::text_characters ? "Score 13"
         : split                           ? "Score"
                                           : "Score 1",
         20, 30, style);
  c.text(split ? " 12" : "2", 20, 60, style);
}

class DrawnFrameCompare : public ::testing::TestWithParam<Change> {};

TEST_P(DrawnFrameCompare, AFrameThatDrawsAnythingDifferentlyIsNotTheSame) {
  runtime_test::RecordingCanvas screen;
  DrawnFrame plain(screen), changed(screen), again(screen);
  draw(plain, Change::none);
  draw(changed, GetParam());
  draw(again, GetParam());
  EXPECT_FALSE(changed.same_as(plain));
  EXPECT_FALSE(plain.same_as(changed));
  EXPECT_TRUE(changed.same_as(again));  // the same drawing twice is the same
}

INSTANTIATE_TEST_SUITE_P(
    EachChange, DrawnFrameCompare,
    ::testing::Values(Change::clear_colour, Change::sprite_sheet, Change::sprite_frame,
                      Change::sprite_x, Change::sprite_tint, Change::sprite_alpha,
                      Change::sprite_angle, Change::sprite_blend, Change::rect_corner,
                      Change::rect_outline, Change::round_radius, Change::text_characters,
                      Change::text_split_elsewhere, Change::text_colour, Change::text_scale,
                      Change::one_sprite_fewer, Change::order_swapped));

// A new frame forgets the last one; replaying draws every command, in order, on the real canvas
// (here another recording, which must come out the same).
TEST(DrawnFrame, ReplayDrawsTheWholeFrameOnTheRealCanvas) {
  runtime_test::RecordingCanvas screen;
  DrawnFrame replayed(screen);
  DrawnFrame frame(static_cast<Canvas&>(replayed));
  draw(frame, Change::sprite_x);
  draw(frame, Change::none);
  frame.replay();
  EXPECT_TRUE(replayed.same_as(frame));
  DrawnFrame plain(screen);
  draw(plain, Change::none);
  EXPECT_TRUE(frame.same_as(plain));
}

// A canvas with a layer picture, writing down what is drawn where.
class LayerCanvas : public runtime_test::RecordingCanvas {
 public:
  explicit LayerCanvas(bool has_layer = true) : has_layer_(has_layer) {}
  bool begin_layer() override {
    if (has_layer_) log += "[";
    return has_layer_;
  }
  void end_layer() override { log += "]"; }
  void draw_layer() override { log += "L"; }
  void clear(Colour) override { log += "c"; }
  void sprite(const SpriteSheet&, int frame, const SpriteDraw&) override {
    log += std::to_string(frame);
  }

  std::string log;

 private:
  bool has_layer_;
};

// The backdrop and three cells still, then a moving sprite; `cell` is the middle cell's picture.
void draw_board(Canvas& c, int cell, double moving_x) {
  c.clear(kBlack);
  c.still(true);
  for (int frame : {1, cell, 3}) c.sprite(kSheet, frame, SpriteDraw{.x = 10.0 * frame});
  c.still(false);
  c.sprite(kSheet, 9, SpriteDraw{.x = moving_x});
}

// The still start goes into the layer once, is copied while it stays the same, and is drawn
// into it again as soon as one still picture changes; what follows is drawn every time.
TEST(DrawnFrameStillLayer, IsDrawnAgainOnlyWhenWhatItShowsChanges) {
  struct Step {
    int cell;
    double moving_x;
    const char* drawn;
  };
  const Step steps[] = {
      {2, 0, "[c123]L9"},                      // first frame: the layer is drawn, then copied
      {2, 5, "L9"},                            // only the moving sprite changed
      {2, 5, "L9"},       {4, 5, "[c143]L9"},  // a cell changed its picture
      {4, 7, "L9"},       {2, 7, "[c123]L9"},  // and back
  };
  LayerCanvas screen;
  StillLayer layer;
  DrawnFrame frames[2] = {DrawnFrame(screen, &layer), DrawnFrame(screen, &layer)};
  int n = 0;
  for (const Step& step : steps) {
    DrawnFrame& frame = frames[n++ % 2];
    draw_board(frame, step.cell, step.moving_x);
    screen.log.clear();
    frame.replay();
    EXPECT_EQ(screen.log, step.drawn) << "frame " << n;
  }
  layer.forget();  // the picture was lost with its render target
  screen.log.clear();
  frames[0].replay();
  EXPECT_EQ(screen.log, "[c143]L9");
}

// Without a layer picture, or with too little still drawing to be worth one, everything is
// drawn in order.
TEST(DrawnFrameStillLayer, WithoutOneEverythingIsDrawn) {
  LayerCanvas no_layer(false);
  StillLayer layer;
  DrawnFrame frame(no_layer, &layer);
  draw_board(frame, 2, 0);
  frame.replay();
  frame.replay();
  EXPECT_EQ(no_layer.log, "c1239c1239");

  LayerCanvas screen;
  DrawnFrame little(screen, &layer);
  little.clear(kBlack);
  little.still(true);
  little.sprite(kSheet, 1, {});
  little.still(false);
  little.replay();
  EXPECT_EQ(screen.log, "c1");
}

}  // namespace
}  // namespace bonbonia
