// The window's input under SDL's dummy video driver: events are pushed as SDL would send them.

#include "platform/window_display.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "core/fonts.h"
#include "platform/platform_test_pictures.h"
#include "platform/sdl_system.h"
#include "support/test_game.h"

// Every read-back of the test binary passes through here (linked with
// --wrap=SDL_RenderReadPixels): SDL's own copy is not watched by AddressSanitizer, so the
// buffer it fills is checked before SDL writes into it. SDL writes at most the rectangle asked
// for, or without one its whole viewport, which is at most the output's size.
extern "C" int __real_SDL_RenderReadPixels(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int);
extern "C" int __wrap_SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect,
                                           Uint32 format, void* pixels, int pitch) {
#if defined(__SANITIZE_ADDRESS__)
  SDL_Rect most{0, 0, 0, 0};
  if (rect) {
    most = *rect;
  } else {
    SDL_GetRendererOutputSize(renderer, &most.w, &most.h);
  }
  if (most.w > 0 && most.h > 0) {
    const size_t bytes =
        size_t(most.h - 1) * size_t(pitch) + size_t(most.w) * SDL_BYTESPERPIXEL(format);
    EXPECT_EQ(__asan_region_is_poisoned(pixels, bytes), nullptr)
        << "SDL may write " << most.w << " x " << most.h << " pixels past the buffer's end";
  }
#endif
  return __real_SDL_RenderReadPixels(renderer, rect, format, pixels, pitch);
}

namespace bonbonia::testing {
namespace {

using Type = InputEvent::Type;

class PlatformWindow : public ::testing::Test {
 protected:
  PlatformWindow() {
    // Wider than the canvas: 1000 x 800 shows it 450 x 800 with bars of 275 at each side.
    SDL_SetWindowSize(display.window(), 1000, 800);
    std::vector<InputEvent> none;
    display.poll(none);
  }

  std::vector<InputEvent> push(std::initializer_list<SDL_Event> events) {
    for (SDL_Event e : events) SDL_PushEvent(&e);
    std::vector<InputEvent> out;
    EXPECT_TRUE(display.poll(out));
    return out;
  }

  SDL_Event mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = id();
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = id();
      e.button.which = which;
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }

  SDL_Event finger(Uint32 type, SDL_FingerID f, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = f;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = id();
    return e;
  }

  Uint32 id() { return SDL_GetWindowID(display.window()); }

  SdlSystem system{true};
  WindowDisplay display{BONBONIA_ASSET_DIR, font_table()};
};

void expect_event(const InputEvent& e, Type type, double x, double y) {
  EXPECT_EQ(e.type, type);
  EXPECT_NEAR(e.x, x, 2);
  EXPECT_NEAR(e.y, y, 2);
}

TEST_F(PlatformWindow, MouseComesInCanvasUnitsThroughTheLetterbox) {
  const auto got = push({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 275, 0),
                         mouse(SDL_MOUSEMOTION, 0, 500, 400),
                         mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 724, 799),
                         mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 400),
                         mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 500, 400),
                         mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 500, 400),
                         // SDL's mouse copy of a touch: the finger events carry it.
                         mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 400, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(got.size(), 5u);
  expect_event(got[0], Type::press, 0, 0);
  expect_event(got[1], Type::move, 360, 640);
  expect_event(got[2], Type::release, 718, 1278);
  expect_event(got[3], Type::right_press, 360, 640);
  expect_event(got[4], Type::right_release, 360, 640);
}

TEST_F(PlatformWindow, OneFingerDrivesThePointer) {
  const auto got = push({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
                         finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // a second finger: ignored
                         finger(SDL_FINGERMOTION, 7, 0.725f, 0.25f),
                         finger(SDL_FINGERUP, 8, 0.9f, 0.9f), finger(SDL_FINGERUP, 7, 0.725f, 1)});
  ASSERT_EQ(got.size(), 3u);
  expect_event(got[0], Type::press, 360, 640);
  // 0.725 of the window's width is the canvas's right edge.
  expect_event(got[1], Type::move, 720, 320);
  expect_event(got[2], Type::release, 720, 1280);
}

// Sizes that are no multiple of the canvas (the first two as a desktop gives them) scale it by a
// fraction, which is where reading the picture back once ran past its buffer.
TEST_F(PlatformWindow, SavePngKeepsOnlyTheCanvasAtItsOwnSize) {
  TempDir dir;
  for (const SDL_Point size :
       {SDL_Point{669, 1190}, SDL_Point{517, 918}, SDL_Point{1000, 800}, SDL_Point{1001, 1281}}) {
    SDL_SetWindowSize(display.window(), size.x, size.y);
    Canvas& canvas = display.canvas();
    canvas.clear({200, 0, 0, 255});
    canvas.rect(680, 1240, 720, 1280, {0, 0, 200, 255}, false);
    const std::string path = dir.path() + "/shot.png";
    ASSERT_TRUE(canvas.save_png(path)) << size.x << " x " << size.y;
    SDL_Surface* shot = read_png(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    EXPECT_TRUE(near(pixel_at(shot, 2, 2), {200, 0, 0, 255}, 12)) << size.x;
    EXPECT_TRUE(near(pixel_at(shot, 712, 1272), {0, 0, 200, 255}, 12)) << size.x;
    EXPECT_TRUE(near(pixel_at(shot, 660, 1275), {200, 0, 0, 255}, 12)) << size.x;
    SDL_FreeSurface(shot);
  }
}

TEST_F(PlatformWindow, KeysControllersAndTheFocusLeavingBecomeTheGamesEvents) {
  auto key = [&](SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = id();
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  };
  auto button = [](Uint8 b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = b;
    return e;
  };
  auto stick = [](Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
  };
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.windowID = id();
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  using Key = InputEvent::Key;
  using Pad = InputEvent::Pad;
  const auto got = push({
      key(SDLK_LEFT),
      key(SDLK_LEFT, true),  // an arrow held down repeats
      key(SDLK_RETURN),
      key(SDLK_RETURN, true),  // Return does not
      key(SDLK_KP_ENTER),
      key(SDLK_SPACE),
      key(SDLK_TAB),
      key(SDLK_p),
      key(SDLK_PAUSE),
      key(SDLK_a),  // no key of the game's
      button(SDL_CONTROLLER_BUTTON_A),
      button(SDL_CONTROLLER_BUTTON_START),
      button(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
      button(SDL_CONTROLLER_BUTTON_X),
      // The stick: pushed once, held (no more), back near the middle, pushed again.
      stick(SDL_CONTROLLER_AXIS_LEFTX, 30000),
      stick(SDL_CONTROLLER_AXIS_LEFTX, 25000),
      stick(SDL_CONTROLLER_AXIS_LEFTX, 12000),
      stick(SDL_CONTROLLER_AXIS_LEFTX, 30000),
      stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
      stick(SDL_CONTROLLER_AXIS_LEFTY, -30000),
      stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000),  // not the left stick
      focus,
  });
  struct Want {
    Type type;
    Key key;
    Pad pad;
  };
  const Want want[] = {
      {Type::key, Key::left, Pad::none},  {Type::key, Key::left, Pad::none},
      {Type::key, Key::enter, Pad::none}, {Type::key, Key::enter, Pad::none},
      {Type::key, Key::space, Pad::none}, {Type::key, Key::tab, Pad::none},
      {Type::key, Key::p, Pad::none},     {Type::key, Key::pause, Pad::none},
      {Type::pad, Key::none, Pad::a},     {Type::pad, Key::none, Pad::start},
      {Type::pad, Key::none, Pad::down},  {Type::pad, Key::none, Pad::right},
      {Type::pad, Key::none, Pad::up},    {Type::focus_lost, Key::none, Pad::none},
  };
  ASSERT_EQ(got.size(), std::size(want));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].type, want[i].type);
    EXPECT_EQ(got[i].key, want[i].key);
    EXPECT_EQ(got[i].pad, want[i].pad);
  }
}

TEST_F(PlatformWindow, F9AndClosing) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = id();
  key.key.keysym.sym = SDLK_F9;
  const auto got = push({key});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].type, Type::key);
  EXPECT_EQ(got[0].key, InputEvent::Key::f9);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<InputEvent> out;
  EXPECT_FALSE(display.poll(out));
}

}  // namespace
}  // namespace bonbonia::testing
