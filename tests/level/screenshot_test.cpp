// F9 in the level scene saves numbered screenshots in the writable folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fonts.h"
#include "level_test_support.h"
#include "platform/headless_display.h"
#include "platform/sdl_system.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// A screenshot takes the lowest number whose file does not exist yet, so the tests look at file
// names, sizes and contents in the game's own folder. The first test points the game's screen at a
// headless canvas before it presses F9. The second leaves the screen unset and expects a log line
// and no file.
TEST(Screenshot, F9SavesTheFirstFreeNumberAndNeverOverwrites) {
  SdlSystem sdl(true);
  TestGame t(1);
  HeadlessDisplay display(t.game().config().asset_dir, font_table());
  t.game().screen = &display.canvas();
  t.enter_level(1);
  const std::filesystem::path dir = t.dir().path();

  ASSERT_TRUE(t.scenario().key("F9"));
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_TRUE(std::filesystem::exists(dir / "screen01.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "screen02.png"));
  // IMG_Load hands over a surface that the caller must free.
  SDL_Surface* shot = IMG_Load((dir / "screen02.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);
  SDL_FreeSurface(shot);

  // A file in the way keeps its bytes; the tenth name has no padding.
  for (int n = 3; n <= 9; ++n) t.dir().write("screen0" + std::to_string(n) + ".png", "mine");
  // Numbers 1 to 9 are taken, so the next is 10, written after the same screen0 prefix. A size of
  // 4 shows that "mine" was not replaced.
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_EQ(std::filesystem::file_size(dir / "screen09.png"), 4u);
  EXPECT_TRUE(std::filesystem::exists(dir / "screen010.png"));
}

TEST(Screenshot, WithoutAScreenF9OnlyLogs) {
  TestGame t(2);
  t.enter_level(1);
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(t.dir().path()) / "screen01.png"));
  ASSERT_FALSE(t.game().log.lines().empty());
  EXPECT_NE(t.game().log.lines().back().find("screenshot"), std::string::npos);
}

}  // namespace
}  // namespace bonbonia
