// Texts on the SDL canvas with the game's fonts: layout, alignment, bitmap fonts.

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/fonts.h"
#include "platform/headless_display.h"
#include "platform/platform_test_pictures.h"
#include "platform/sdl_system.h"

namespace bonbonia::testing {
namespace {

// Draws texts with the game's font table on a headless canvas and checks the pixels they leave
// against the sizes that text_width and text_height report. Each test draws through one helper,
// which wipes the canvas, so only the latest text is ever on it. That picture stays until the next
// draw, so a test can go on to look at its colours. The grey background lets both white glyphs and
// their dark outlines stand out.
const Colour kGrey{100, 100, 100, 255};

class PlatformText : public ::testing::Test {
 protected:
  Canvas& canvas() { return display.canvas(); }

  // Where a text lands on a grey canvas.
  PixelBox drawn(std::string_view text, double x, double y, const TextStyle& style) {
    canvas().clear(kGrey);
    canvas().text(text, x, y, style);
    // A pixel within 8 of the grey counts as background, so the faintest edges of a glyph don't
    // widen the box.
    return box_of(display.surface(), [](Colour c) { return !near(c, kGrey, 8); });
  }

  // Members are built in this order and destroyed in reverse, so the SDL system outlives the
  // display.
  SdlSystem system{true};
  HeadlessDisplay display{BONBONIA_ASSET_DIR, font_table()};
};

TEST_F(PlatformText, TextDrawsWhereItsWidthSays) {
  const double hello = canvas().text_width(font_medium, "Hello");
  EXPECT_GT(hello, 40);
  EXPECT_GT(canvas().text_width(font_medium, "Hello there"), hello);
  EXPECT_GT(canvas().text_width(font_large, "Hello"), hello);

  // Red without green or blue: where a glyph's edge blends with the grey, both stay at 100 or
  // below.
  const PixelBox box = drawn("Hello", 100, 300, {.font = font_medium, .colour = {220, 0, 0, 255}});
  ASSERT_GT(box.count, 50);
  EXPECT_NEAR(box.x1, 100, 4);
  EXPECT_NEAR(box.x2, 100 + hello, 4);
  EXPECT_GE(box.y1, 300);
  EXPECT_LE(box.y2, 300 + canvas().text_height(font_medium, "Hello"));
  // Drawn in the style's colour: nothing greener or bluer than the grey it is on.
  EXPECT_EQ(box_of(display.surface(), [](Colour c) { return c.g > 110 || c.b > 110; }).count, 0);
}

TEST_F(PlatformText, BlockIsAnchoredByItsAlignment) {
  const std::string_view text = "Level#complete";
  const double w = canvas().text_width(font_large, text);
  const double h = canvas().text_height(font_large, text);
  EXPECT_GT(h, 1.8 * canvas().text_height(font_large, "Level"));
  // The "#" starts a new line, and a block is as wide as its widest line, here the second.
  EXPECT_EQ(w, canvas().text_width(font_large, "complete"));
  for (HAlign ha : {HAlign::left, HAlign::centre, HAlign::right}) {
    for (VAlign va : {VAlign::top, VAlign::middle, VAlign::bottom}) {
      const double across = ha == HAlign::left ? 0 : ha == HAlign::centre ? 0.5 : 1;
      const double down = va == VAlign::top ? 0 : va == VAlign::middle ? 0.5 : 1;
      SCOPED_TRACE(::testing::Message() << "across " << across << " down " << down);
      const PixelBox box = drawn(text, 360, 640, {.font = font_large, .halign = ha, .valign = va});
      // A block 200 wide and 100 high, centred both ways, would start at 260, 590.
      const double left = 360 - w * across, top = 640 - h * down;
      EXPECT_NEAR(box.x1, left, 4);
      EXPECT_NEAR(box.x2, left + w, 4);
      EXPECT_GE(box.y1, top);
      EXPECT_LE(box.y2, top + h);
      // One line is less than h / 1.8, about 0.56 of the block, so passing 0.6 takes ink from both
      // lines.
      EXPECT_GT(box.y2 - box.y1, h * 0.6);
    }
  }
}

TEST_F(PlatformText, WrapWidthAndLineSpacing) {
  const std::string_view sentence = "Match three sweets of a kind to clear them from the board";
  const PixelBox one = drawn(sentence, 10, 100, {.font = font_small});
  const PixelBox wrapped = drawn(sentence, 10, 100, {.font = font_small, .wrap_width = 200});
  EXPECT_GT(one.x2 - one.x1, 400);
  EXPECT_LE(wrapped.x2 - wrapped.x1, 200);
  // More than 400 pixels of text can't fit in two lines of 200, so there are at least three.
  EXPECT_GT(wrapped.y2 - wrapped.y1, 3 * (one.y2 - one.y1));

  // Two lines 150 apart: the second starts 150 below the first.
  const PixelBox first = drawn("E", 10, 100, {.font = font_medium});
  // The same letter on both lines has the same ink, so the bottom edge moves by exactly the
  // spacing.
  const PixelBox both = drawn("E#E", 10, 100, {.font = font_medium, .line_spacing = 150});
  EXPECT_EQ(both.y1, first.y1);
  EXPECT_EQ(both.y2, first.y2 + 150);
}

TEST_F(PlatformText, BitmapFontDrawsOtherCharactersWithItsFallback) {
  const double plus = canvas().text_width(font_large, "+");
  const double digits = canvas().text_width(font_my_font, "12");
  EXPECT_GT(plus, 5);
  // The "+" is as wide here as in font_large, and widths simply add up across the two fonts.
  EXPECT_EQ(canvas().text_width(font_my_font, "+12"), plus + digits);
  EXPECT_EQ(digits,
            canvas().text_width(font_my_font, "1") + canvas().text_width(font_my_font, "2"));

  const PixelBox score = drawn("+12", 100, 400, {.font = font_my_font});
  // Side bearings leave a few blank pixels at the ends.
  EXPECT_NEAR(score.x1, 100, 5);
  EXPECT_NEAR(score.x2, 100 + plus + digits, 5);
  // The "+" is there, left of the digits, and the glyphs are white inside a dark outline.
  SDL_Surface* s = display.surface();
  int marks = 0;
  for (int y = score.y1; y < score.y2; ++y) {
    // With a "+" 20 wide this scans columns 100 to 118, stopping short of where the digits begin.
    for (int x = 100; x < 100 + plus - 1; ++x) marks += !near(pixel_at(s, x, y), kGrey, 8);
  }
  EXPECT_GT(marks, 20);
  EXPECT_GT(box_of(s, [](Colour c) { return c.r > 240 && c.g > 240 && c.b > 240; }).count, 50);
  EXPECT_GT(box_of(s, [](Colour c) { return c.r < 50 && c.g < 50 && c.b < 50; }).count, 50);
}

}  // namespace
}  // namespace bonbonia::testing
