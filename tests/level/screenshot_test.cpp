// F9 in the level scene saves numbered screenshots in the writable folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fonts.h"
#include "level/screenshot_toast.h"
#include "level_test_support.h"
#include "platform/headless_display.h"
#include "platform/platform_test_pictures.h"
#include "platform/sdl_system.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// Level 1 entered, with a headless screen to take pictures of.
struct ScreenGame {
  explicit ScreenGame(uint32_t seed) : t(seed) {
    t.game().screen = &display.canvas();
    t.enter_level(1);
  }

  SdlSystem sdl{true};
  TestGame t;
  HeadlessDisplay display{t.game().config().asset_dir, font_table()};
  const std::filesystem::path dir{t.dir().path()};
};

// What the toasts up now say.
std::vector<std::string> toasts(TestGame& t) {
  std::vector<std::string> out;
  t.scene().each(kind_screenshot_toast, [&](const Entity& e) {
    out.push_back(static_cast<const ScreenshotToast&>(e).text);
  });
  return out;
}

TEST(Screenshot, F9SavesTheFirstFreeNumberAndNeverOverwrites) {
  ScreenGame g(1);
  TestGame& t = g.t;
  const std::filesystem::path& dir = g.dir;

  ASSERT_TRUE(t.scenario().key("F9"));
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_TRUE(std::filesystem::exists(dir / "screen01.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "screen02.png"));
  SDL_Surface* shot = IMG_Load((dir / "screen02.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);
  SDL_FreeSurface(shot);

  // A file in the way keeps its bytes; the tenth name has no padding.
  for (int n = 3; n <= 9; ++n) t.dir().write("screen0" + std::to_string(n) + ".png", "mine");
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_EQ(std::filesystem::file_size(dir / "screen09.png"), 4u);
  EXPECT_TRUE(std::filesystem::exists(dir / "screen010.png"));
}

// F9 says what it did, for a moment, and the toast is never in a later picture.
TEST(Screenshot, AToastNamesTheFileSavedOrSaysItWasNot) {
  ScreenGame g(3);
  TestGame& t = g.t;
  const std::filesystem::path& dir = g.dir;

  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_EQ(toasts(t), std::vector<std::string>{"Screenshot saved: screen01.png"});
  testing::RecordingCanvas canvas;
  t.game().draw(canvas);
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_EQ(canvas.texts.back().text, "Screenshot saved: screen01.png");  // over everything
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_EQ(toasts(t), std::vector<std::string>{"Screenshot saved: screen02.png"});
  SDL_Surface* first = IMG_Load((dir / "screen01.png").c_str());
  SDL_Surface* second = IMG_Load((dir / "screen02.png").c_str());
  ASSERT_TRUE(first && second);
  // The toast's left end, where its shade would darken the board.
  const int x =
      360 - static_cast<int>(
                g.display.canvas().text_width(font_medium, "Screenshot saved: screen01.png") / 2);
  EXPECT_EQ(testing::pixel_at(first, x, 640), testing::pixel_at(second, x, 640));
  SDL_FreeSurface(first);
  SDL_FreeSurface(second);

  t.scenario().frames(ScreenshotToast::kShownFrames - 1);
  EXPECT_EQ(toasts(t).size(), 1u);
  t.scenario().frames(1);
  EXPECT_TRUE(toasts(t).empty());

  std::filesystem::create_directory(dir / "screen03.png");  // in the way, and no file
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_EQ(toasts(t), std::vector<std::string>{"Screenshot not saved"});
}

TEST(Screenshot, WithoutAScreenF9OnlyLogs) {
  TestGame t(2);
  t.enter_level(1);
  ASSERT_TRUE(t.scenario().key("F9"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(t.dir().path()) / "screen01.png"));
  ASSERT_FALSE(t.game().log.lines().empty());
  EXPECT_NE(t.game().log.lines().back().find("screenshot"), std::string::npos);
  EXPECT_TRUE(toasts(t).empty());
}

}  // namespace
}  // namespace bonbonia
