// Pictures decoded on other threads, read ahead behind the frames or several at once as a scene
// starts, draw exactly as pictures read when first drawn, and a canvas never leaves a reader
// running. ThreadSanitizer runs these (tools/thread-test).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless_display.h"
#include "platform/platform_test_pictures.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_system.h"
#include "support/same_pixels.h"
#include "support/temp_dir.h"

namespace bonbonia::testing {
namespace {

// More sheets than there are decoding threads, each 16 x 16 of a colour of its own; one more
// whose file is missing.
constexpr int kSheets = 12;
constexpr int kSide = 16;

Colour colour_of(int i) {
  return {static_cast<uint8_t>(20 * i), static_cast<uint8_t>(250 - 20 * i),
          static_cast<uint8_t>(67 * i % 256), 255};
}

class SheetDecoding : public ::testing::Test {
 protected:
  SheetDecoding() {
    std::filesystem::create_directories(dir.path() + "/art");
    files.reserve(kSheets + 1);
    for (int i = 0; i < kSheets; ++i) {
      files.push_back("sheet" + std::to_string(i) + ".png");
      SDL_Surface* s =
          SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
      const Colour c = colour_of(i);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
      IMG_SavePNG(s, (dir.path() + "/art/" + files.back()).c_str());
      SDL_FreeSurface(s);
    }
    files.push_back("missing.png");
    for (const std::string& file : files) {
      sheets.push_back({file.c_str(), file.c_str(), 1, kSide, kSide, 0, 0});
    }
    for (const SpriteSheet& sheet : sheets) all.push_back(&sheet);
  }

  // Each sheet in a cell of its own, a row of 4 apart from the next.
  static SpriteDraw cell(int i) { return {.x = 50.0 + 100 * (i % 4), .y = 50.0 + 100 * (i / 4)}; }
  // A pixel inside the sheet's cell.
  static Colour seen_in(SDL_Surface* s, int i) {
    return pixel_at(s, 58 + 100 * (i % 4), 58 + 100 * (i / 4));
  }
  void draw_all(Canvas& canvas) {
    canvas.clear(kBlack);
    for (int i = 0; i <= kSheets; ++i) canvas.sprite(sheets[i], 0, cell(i));
  }

  SdlSystem system{true};
  TempDir dir;
  std::vector<std::string> files;
  std::vector<SpriteSheet> sheets;
  std::vector<const SpriteSheet*> all;
};

TEST_F(SheetDecoding, PicturesReadOnOtherThreadsDrawAsPicturesReadWhenFirstDrawn) {
  HeadlessDisplay ahead(dir.path(), {}), straight(dir.path(), {});
  auto& canvas = dynamic_cast<SdlCanvas&>(ahead.canvas());
  const std::span<const SpriteSheet* const> sheets_of(all);
  canvas.read_ahead(sheets_of);
  for (const SpriteSheet* sheet : all) EXPECT_TRUE(canvas.holds(*sheet)) << sheet->name;
  // Again while the first reader may still run: it is waited for, nothing is read twice.
  canvas.read_ahead(sheets_of.first(6));
  // The scene draws the second half and the missing one: the first half is let go, and what was
  // not read ahead is decoded on several threads.
  canvas.start_scene(sheets_of.subspan(6), false);
  for (int i = 0; i <= kSheets; ++i) EXPECT_EQ(canvas.holds(sheets[i]), i >= 6) << i;

  draw_all(canvas);
  draw_all(straight.canvas());
  EXPECT_TRUE(same_pixels(ahead.surface(), straight.surface()));
  for (int i = 0; i < kSheets; ++i)
    EXPECT_TRUE(near(seen_in(ahead.surface(), i), colour_of(i), 0)) << i;
  EXPECT_TRUE(near(seen_in(ahead.surface(), kSheets), kBlack, 0));
}

TEST_F(SheetDecoding, ACanvasWaitsForItsReaderBeforeDrawingOrGoing) {
  {
    HeadlessDisplay going(dir.path(), {});
    going.canvas().read_ahead(all);
  }
  HeadlessDisplay drawing(dir.path(), {});
  drawing.canvas().read_ahead(all);
  drawing.canvas().clear(kBlack);
  drawing.canvas().sprite(sheets[5], 0, cell(0));
  EXPECT_TRUE(near(seen_in(drawing.surface(), 0), colour_of(5), 0));
}

// SDL keeps an error per thread: the reason a sheet could not be read is the one its decoding
// thread met, not whatever the drawing thread last met.
TEST_F(SheetDecoding, APictureThatCannotBeReadIsReportedWithTheReasonItsReaderMet) {
  HeadlessDisplay display(dir.path(), {});
  const std::span<const SpriteSheet* const> missing(&all[kSheets], 1);
  display.canvas().read_ahead(missing);
  SDL_SetError("an earlier error of the drawing thread");
  ::testing::internal::CaptureStderr();
  display.canvas().start_scene(missing, false);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot load " + dir.path() + "/art/missing.png: "), std::string::npos) << log;
  EXPECT_EQ(log.find("earlier error"), std::string::npos) << log;
}

}  // namespace
}  // namespace bonbonia::testing
