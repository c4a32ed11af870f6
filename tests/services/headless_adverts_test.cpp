// The house banner in a real run's screenshots: only when a script says the game runs on a
// phone, and never with --no-ads.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/platform_test_pictures.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TempDir;

int run(const std::string& arguments) {
  const std::string command = std::string(BONBONIA_BINARY) + " " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessAdverts, TheBannerIsDrawnOnlyForAPhoneAndNeverWithNoAds) {
  const struct {
    const char* platform_line;
    const char* flags;
    bool banner;
  } cases[] = {
      {"platform android\n", "", true},
      {"platform android\n", "--no-ads", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.platform_line << c.flags);
    TempDir dir;
    const std::string shot = dir.path() + "/shot.png";
    dir.write("s.txt", std::string(c.platform_line) +
                           "level 2\nstart\nuntil playing\nframes 40\nscreenshot " + shot + "\n");
    ASSERT_EQ(run("--headless " + std::string(c.flags) + " --script " + dir.path() + "/s.txt"), 0);
    SDL_Surface* png = testing::read_png(shot);
    ASSERT_NE(png, nullptr);
    // The "Ad" badge at the banner's left end, bottom centre of the screen.
    EXPECT_EQ(testing::near(testing::pixel_at(png, 212, 1244), Colour{150, 110, 0, 255}), c.banner);
    SDL_FreeSurface(png);
  }
  EXPECT_EQ(run("--headless --platform phone --frames 1"), 2);
}

}  // namespace
}  // namespace bonbonia
