// A recorded frame: two frames compare the same only when they draw exactly the same.

#include "engine/drawn_frame.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bonbonia
