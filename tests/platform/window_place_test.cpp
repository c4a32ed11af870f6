// The window's place and size: kept in the data folder between runs, never smaller than the
// canvas can be read at, and never off every display.
#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/fonts.h"
#include "data/data_fixture.h"
#include "platform/sdl_system.h"
#include "platform/window_display.h"

namespace bonbonia::testing {
namespace {

TEST(WindowPlace, IsKeptAndReadBackAndADamagedOneReadsAsNone) {
  TempDir dir;
  const Storage storage("", dir.path());
  EXPECT_FALSE(read_window_place(storage));
  // The negative x belongs to a window reaching past the display's left edge, so its sign has to
  // survive the round trip. maximised is not given here and must read back as false.
  ASSERT_TRUE(keep_window_place(storage, {.x = -20, .y = 40, .width = 500, .height = 900}));
  const std::optional<WindowPlace> back = read_window_place(storage);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, -20);
  EXPECT_EQ(back->y, 40);
  EXPECT_EQ(back->width, 500);
  EXPECT_EQ(back->height, 900);
  EXPECT_FALSE(back->maximised);

  // One fault is enough to refuse the whole place, with no default filled in for the bad value: in
  // turn a missing height, a width of 0, a letter for x, a fraction and a width in exponent form.
  for (const char* damaged :
       {"[window]\nx=1\ny=2\nwidth=300\n", "[window]\nx=1\ny=2\nwidth=0\nheight=5\n",
        "[window]\nx=a\ny=2\nwidth=300\nheight=5\n", "[window]\nx=1\ny=2\nwidth=300.5\nheight=5\n",
        "[window]\nx=1\ny=2\nwidth=1e9\nheight=5\n"}) {
    dir.write(kWindowPlaceFile, damaged);
    EXPECT_FALSE(read_window_place(storage)) << damaged;
  }

  // A file that cannot be read is not written over.
  std::filesystem::remove(std::filesystem::path(dir.path()) / kWindowPlaceFile);
  // The damaged file had to go first, because a directory cannot be created where a regular file
  // stands.
  std::filesystem::create_directory(std::filesystem::path(dir.path()) / kWindowPlaceFile);
  EXPECT_FALSE(keep_window_place(storage, {.x = 1, .y = 2, .width = 400, .height = 700}));
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(dir.path()) / kWindowPlaceFile));
}

// SDL's dummy display: 1024 x 768.
TEST(WindowPlace, TheWindowOpensWhereItWasLeftNeverTooSmallNorOffTheDisplays) {
  // Declared before the displays of this test, so that it outlives them and their windows close
  // before it goes.
  SdlSystem system(true);
  struct Case {
    const char* what;
    std::optional<WindowPlace> kept;
    SDL_Rect opened;  // x -1: centred
  };
  // A size below 360 x 640 is raised to it while the position stays. A place beyond the 1024 x 768
  // display is dropped whole, size included: 400 x 700 at 5000, 5000 opens just as a first run
  // does, centred at 366 x 652.
  const Case cases[] = {
      {"where it was",
       WindowPlace{.x = 100, .y = 50, .width = 400, .height = 700},
       {100, 50, 400, 700}},
      {"too small",
       WindowPlace{.x = 100, .y = 50, .width = 300, .height = 300},
       {100, 50, 360, 640}},
      {"off every display",
       WindowPlace{.x = 5000, .y = 5000, .width = 400, .height = 700},
       {-1, -1, 366, 652}},
      {"first run", std::nullopt, {-1, -1, 366, 652}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowDisplay display(BONBONIA_ASSET_DIR, font_table(), c.kept);
    int min_w = 0, min_h = 0;
    SDL_GetWindowMinimumSize(display.window(), &min_w, &min_h);
    EXPECT_EQ(min_w, WindowDisplay::kMinimumWidth);
    EXPECT_EQ(min_h, WindowDisplay::kMinimumHeight);
    const WindowPlace now = display.place();
    EXPECT_EQ(now.width, c.opened.w);
    EXPECT_EQ(now.height, c.opened.h);
    if (c.opened.x >= 0) {
      EXPECT_EQ(now.x, c.opened.x);
      EXPECT_EQ(now.y, c.opened.y);
    } else {
      // For 366 x 652 the centred corner is (1024 - 366) / 2 = 329 and (768 - 652) / 2 = 58.
      EXPECT_EQ(now.x, (1024 - c.opened.w) / 2);
      EXPECT_EQ(now.y, (768 - c.opened.h) / 2);
    }
  }

  // Moved and resized by the player: that is the place kept.
  WindowDisplay display(BONBONIA_ASSET_DIR, font_table());
  SDL_SetWindowPosition(display.window(), 30, 20);
  SDL_SetWindowSize(display.window(), 420, 740);
  std::vector<InputEvent> none;
  display.poll(none);
  const WindowPlace moved = display.place();
  EXPECT_EQ(moved.x, 30);
  EXPECT_EQ(moved.y, 20);
  EXPECT_EQ(moved.width, 420);
  EXPECT_EQ(moved.height, 740);
}

}  // namespace
}  // namespace bonbonia::testing
