// The window's renderer is chosen once per machine: the GL driver is asked in a child process the
// first time, and again only when what its answer depends on has changed.
#include "platform/renderer_choice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/data_fixture.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace bonbonia::testing {
namespace {

class RendererChoice : public ::testing::Test {
 protected:
  ~RendererChoice() override {
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  static std::string driver_hint() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint ? hint : "";
  }

  ScopedEnv unnamed{"SDL_RENDER_DRIVER", nullptr};
  ScopedEnv display{"DISPLAY", ":77"};
  TempDir dir;
};

TEST_F(RendererChoice, IsRememberedAndAskedAgainOnlyWhenTheDriverOrDisplayChanges) {
  // An answer kept for this machine is taken as it stands: no driver is asked.
  dir.write("renderer.txt", gl_driver_key() + "\nhardware gl\n");
  EXPECT_EQ(choose_window_renderer(dir.path()), "renderer: SDL's choice (remembered)");
  EXPECT_EQ(driver_hint(), "");

  // On another display the driver is asked again (the dummy video driver has no GL: software),
  // and that answer is kept.
  {
    ScopedEnv elsewhere("DISPLAY", ":78");
    EXPECT_EQ(choose_window_renderer(dir.path()), "renderer: software (asked of the GL driver)");
    EXPECT_EQ(driver_hint(), "software");
    EXPECT_EQ(read_file(dir.path() + "/renderer.txt"), gl_driver_key() + "\nsoftware\n");
    EXPECT_EQ(choose_window_renderer(dir.path()), "renderer: software (remembered)");
  }
}

TEST_F(RendererChoice, ADamagedOrForeignAnswerIsAskedAgainAndReplaced) {
  const std::string key = gl_driver_key();
  for (const std::string& kept :
       {std::string("files 1 DISPLAY=:77\nhardware gl\n"), key + "\nhardware glitter\n",
        key + "\nhardware gl", key + "\n", key, std::string("\0\xff\x01", 3),
        key + "\n" + std::string(5000, 'x')}) {
    SCOPED_TRACE(kept.substr(0, 80));
    dir.write("renderer.txt", kept);
    EXPECT_EQ(choose_window_renderer(dir.path()), "renderer: software (asked of the GL driver)");
    EXPECT_EQ(read_file(dir.path() + "/renderer.txt"), key + "\nsoftware\n");
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
}

TEST_F(RendererChoice, AFolderInTheFilesPlaceIsLeftAloneAndTheDriverAsked) {
  std::filesystem::create_directory(dir.path() + "/renderer.txt");
  EXPECT_EQ(choose_window_renderer(dir.path()), "renderer: software (asked of the GL driver)");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/renderer.txt"));
}

TEST_F(RendererChoice, ANamedRendererIsRespectedAndNothingIsKept) {
  ScopedEnv named("SDL_RENDER_DRIVER", "opengl");
  EXPECT_EQ(choose_window_renderer(dir.path()),
            "renderer: SDL's choice (named in SDL_RENDER_DRIVER)");
  EXPECT_EQ(driver_hint(), "opengl");  // SDL's own, untouched
  EXPECT_EQ(read_file(dir.path() + "/renderer.txt"), "");
}

}  // namespace
}  // namespace bonbonia::testing
