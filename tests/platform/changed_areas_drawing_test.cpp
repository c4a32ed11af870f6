// A window draws and shows only what changed since the frame on screen. Played through whole
// scripted games, every frame must show exactly what drawing it whole shows: on the canvas, and
// in windows of the canvas's own size and of other sizes and pixel formats.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "core/fonts.h"
#include "data/data_fixture.h"
#include "engine/shown_frames.h"
#include "platform/canvas_stretch.h"
#include "platform/headless_display.h"
#include "platform/sdl_system.h"
#include "scenes/scene_pictures.h"
#include "support/same_pixels.h"
#include "support/test_game.h"

namespace bonbonia::testing {
namespace {

struct WindowKind {
  int w, h;
  Uint32 format;
};
// The canvas's own size; a desktop's 85 % in the window's usual format; a wide window whose
// format needs converting.
constexpr WindowKind kWindows[] = {{720, 1280, SDL_PIXELFORMAT_RGB888},
                                   {669, 1190, SDL_PIXELFORMAT_ARGB8888},
                                   {1000, 800, SDL_PIXELFORMAT_ABGR8888}};

// One way of drawing the game, as a window does: its canvas, the frames it shows, and the
// windows the canvas is shown in.
struct Screen {
  Screen(const std::string& assets, bool layer)
      : display(assets, font_table()),
        frames(display.canvas(), layer),
        pictures(frames.still_layer()) {
    for (const WindowKind& k : kWindows) {
      windows.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, k.w, k.h, 32, k.format));
    }
  }

  // Draws the game's frame, whole or only what changed; whether it drew anything.
  bool draw(Game& game, bool whole) {
    const bool new_scene = pictures.before_drawing(game, display.canvas());
    game.draw(frames.next());
    if (!frames.draw(whole || new_scene, changed)) return false;
    for (size_t i = 0; i < windows.size(); ++i) {
      stretches[i].copy(*display.surface(), *windows[i], changed, display.clear_colour());
    }
    return true;
  }

  HeadlessDisplay display;
  ShownFrames frames;
  ScenePictures pictures;
  ChangedAreas changed;
  std::vector<SurfacePtr> windows;
  std::array<CanvasStretch, std::size(kWindows)> stretches;
};

class ChangedAreasDrawing : public ::testing::Test {
 protected:
  // Plays the script, drawing every frame both ways and comparing them; with `layer`, the still
  // start of the frames is kept in a layer picture as an accelerated window keeps it.
  void play(const std::string& script, bool layer) {
    Screen changes(BONBONIA_ASSET_DIR, layer), whole(BONBONIA_ASSET_DIR, layer);
    int differing = 0;
    t.scenario().stop_when([&] {
      ++frames;
      const bool drawn = changes.draw(t.game(), false);
      whole.draw(t.game(), true);
      if (drawn && !changes.changed.whole()) ++in_parts;
      if (drawn) ++drawn_frames;
      const bool same = same_pixels(changes.display.surface(), whole.display.surface()) &&
                        same_pixels(changes.windows[0].get(), whole.windows[0].get()) &&
                        same_pixels(changes.windows[1].get(), whole.windows[1].get()) &&
                        same_pixels(changes.windows[2].get(), whole.windows[2].get());
      if (!same && differing++ == 0) {
        ADD_FAILURE() << "frame " << t.game().frame() << " of " << t.game().scene_name()
                      << " differs from the frame drawn whole";
      }
      return differing > 0;  // the first difference is the one to look at
    });
    std::ostringstream errors;
    EXPECT_EQ(t.scenario().run_script(script, "script", errors), 0) << errors.str();
  }

  static std::string shipped(const std::string& name) {
    return read_file(std::string(BONBONIA_SOURCE_DIR) + "/tests/scenarios/" + name);
  }

  SdlSystem sdl{true};
  TestGame t{5};
  int frames = 0;
  int drawn_frames = 0;  // that looked different from the one before
  int in_parts = 0;      // of those, drawn in parts, not whole
};

TEST_F(ChangedAreasDrawing, SplashMenuMapAndALevelsSettingsFan) {
  play(shipped("launch_to_map.txt") + "frames 60\nkey Escape\nframes 90\n", false);
  EXPECT_GT(frames, 500);
  EXPECT_GT(in_parts, drawn_frames / 3);
}

TEST_F(ChangedAreasDrawing, ABoardOfLineSpecialsFiringInAChainThenItsHintsOverAStillLayer) {
  // Every cell a line special, rows and columns crossing, three of one colour a swap apart.
  std::string board = "board\n";
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 7; ++c) {
      const bool ones = (r == 4 && c < 2) || (r == 5 && c == 2);
      board += std::string((c + r) % 2 ? "v" : "h") +
               std::to_string(ones ? 1 : 3 + (c + 2 * r) % 4) + " ";
    }
    board += "\n";
  }
  play("level 1\nstart\nuntil settled\n" + board +
           "swipe 2 5 up\nuntil settled\nframes 400\nswipe 3 3 right\nuntil settled\n",
       true);
  EXPECT_GT(in_parts, drawn_frames / 3);
}

TEST_F(ChangedAreasDrawing, TheKeyboardsFocusRingAPickedSweetAndThePauseCard) {
  // The focus ring walks the board, a sweet is picked and put down, and the pause card comes
  // and goes over a level.
  play(
      "level 6\nstart\nuntil playing\nuntil settled\nkey Right\nframes 20\nkey Down\n"
      "frames 20\nkey Space\nframes 40\nkey Space\nframes 20\nkey P\nframes 40\nkey Down\n"
      "frames 20\nkey Return\nframes 60\npad start\nframes 30\npad b\nframes 30\n",
      false);
  // The start panel and the board falling in, drawn whole, are much of so short a level.
  EXPECT_GT(in_parts, drawn_frames / 4);
}

TEST_F(ChangedAreasDrawing, ALostLevelsEndPanelAndAContinue) {
  play(shipped("end_panel_continue.txt") + "frames 120\n", false);
  EXPECT_GT(in_parts, drawn_frames / 3);
}

}  // namespace
}  // namespace bonbonia::testing
