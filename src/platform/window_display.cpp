/*
 * Opens the game's window and takes each frame from the canvas to the screen by one of two routes:
 * a texture on an accelerated renderer, or a picture in memory stretched into the window's own
 * pixels. The constructor tries the first and falls back on the second, so once it returns exactly
 * one of `canvas_` and `memory_` is set, and canvas() and present() choose by `memory_`. poll()
 * turns SDL's events into InputEvents, with pointer positions in canvas units. Window events also
 * raise `needs_redraw_`, which the next present() answers with a whole frame and clears.
 */
#include "platform/window_display.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/headless_display.h"
#include "platform/sdl_canvas.h"

namespace bonbonia {
namespace {

constexpr int kCanvasWidth = Letterbox::kCanvasWidth;
constexpr int kCanvasHeight = Letterbox::kCanvasHeight;

// 85% of the desktop's height at the canvas's shape, narrowed if the desktop is too narrow.
SDL_Point initial_size() {
  // A 1920 x 1080 desktop gives h = 918 and w = 516. On one of 1080 x 2400, h = 2040 would need w
  // = 1147, over the limit of 1026, so the window becomes 1026 x 1824. Multiplying before dividing
  // keeps the integer arithmetic from losing the shape.
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.h <= 0) return {540, 960};
  int h = desktop.h * 85 / 100;
  int w = h * kCanvasWidth / kCanvasHeight;
  if (w > desktop.w * 95 / 100) {
    w = desktop.w * 95 / 100;
    h = w * kCanvasHeight / kCanvasWidth;
  }
  return {w, h};
}

// The usable part of the display a point is on, if it is on one.
std::optional<SDL_Rect> display_holding(int x, int y) {
  // A point on a taskbar lies outside the usable part and so counts as on no display. A display
  // whose bounds cannot be read is passed over.
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(d, &usable) != 0) continue;
    const SDL_Point p{x, y};
    if (SDL_PointInRect(&p, &usable)) return usable;
  }
  return std::nullopt;
}

// A kept place whose middle is still on a display, no larger than that display's usable part;
// nullopt when it is on none.
std::optional<WindowPlace> still_on_a_display(const WindowPlace& kept) {
  // With x = 1800 and width 400 the middle is at 2000, off a lone 1920-wide display, so the place
  // is given up. Only the size is cut to fit below; the corner stays, even if part of the window
  // hangs over an edge.
  const auto usable = display_holding(kept.x + kept.width / 2, kept.y + kept.height / 2);
  if (!usable) return std::nullopt;
  WindowPlace place = kept;
  place.width = std::min(place.width, usable->w);
  place.height = std::min(place.height, usable->h);
  return place;
}

// Measured on the first display, whichever one the window opens on. A usable height of 600 lowers
// the minimum to 360 x 600.
SDL_Point minimum_size() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return {WindowDisplay::kMinimumWidth, WindowDisplay::kMinimumHeight};
  }
  return {std::min(WindowDisplay::kMinimumWidth, usable.w),
          std::min(WindowDisplay::kMinimumHeight, usable.h)};
}

void set_icon(SDL_Window* window, const std::string& asset_dir) {
  // A missing or unreadable icon is passed over and the window keeps its default one. SDL makes
  // its own copy, so the surface can be freed at once.
  if (SDL_Surface* icon = IMG_Load((asset_dir + "/icons/128.png").c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

// Whether a window event sends the game away (true) or brings it back (false). A desktop
// window only pauses when minimised; on a phone losing focus means another app is in front.
std::optional<bool> sends_away(Uint8 event) {
  static const bool phone = std::string_view(SDL_GetPlatform()) == "Android" ||
                            std::string_view(SDL_GetPlatform()) == "iOS";
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return true;
    case SDL_WINDOWEVENT_RESTORED:
      return false;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return phone ? std::optional<bool>(true) : std::nullopt;  // the desktop's: focus_lost
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return phone ? std::optional<bool>(false) : std::nullopt;
    default:
      return std::nullopt;
  }
}

// Keys the game does not read become `none`, which poll() drops. Android's back button arrives as
// SDLK_AC_BACK and acts as escape.
InputEvent::Key game_key(SDL_Keycode sym) {
  using Key = InputEvent::Key;
  switch (sym) {
    case SDLK_F9:
      return Key::f9;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::escape;
    case SDLK_LEFT:
      return Key::left;
    case SDLK_RIGHT:
      return Key::right;
    case SDLK_UP:
      return Key::up;
    case SDLK_DOWN:
      return Key::down;
    case SDLK_SPACE:
      return Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::enter;
    case SDLK_TAB:
      return Key::tab;
    case SDLK_p:
      return Key::p;
    case SDLK_PAUSE:
      return Key::pause;
    default:
      return Key::none;
  }
}

// A key held down moves the focus on; any other acts once.
bool repeats(InputEvent::Key key) {
  using Key = InputEvent::Key;
  return key == Key::left || key == Key::right || key == Key::up || key == Key::down ||
         key == Key::tab;
}

// A variable set to an empty string counts as not set.
bool named(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

bool software_chosen() {
  // Null when no driver was chosen, in which case the accelerated renderer is tried.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && std::string_view(driver) == "software";
}

// Touch arrives as finger events; SDL's copies of them as mouse events are dropped.
void take_mouse_button(const SDL_MouseButtonEvent& e, const Letterbox& box,
                       std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  const double x = box.canvas_x(e.x), y = box.canvas_y(e.y);
  if (e.button == SDL_BUTTON_LEFT) {
    out.push_back({down ? Type::press : Type::release, x, y});
  } else if (e.button == SDL_BUTTON_RIGHT) {
    out.push_back({down ? Type::right_press : Type::right_release, x, y});
  }
}

}  // namespace

bool display_reachable() {
  const std::string_view system = SDL_GetPlatform();
  if (system == "Windows" || system == "Mac OS X") return true;  // a window layer is always there
  return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER");
}

WindowDisplay::WindowDisplay(const std::string& asset_dir, std::span<const FontDef> fonts,
                             std::optional<WindowPlace> kept) {
  // The kept size is first cut to its display, then raised to the minimum below, so the minimum
  // wins where the two disagree.
  const std::optional<WindowPlace> back = kept ? still_on_a_display(*kept) : std::nullopt;
  const SDL_Point least = minimum_size();
  SDL_Rect at{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
  if (back) {
    at = {back->x, back->y, std::max(back->width, least.x), std::max(back->height, least.y)};
  } else {
    const SDL_Point size = initial_size();
    at.w = size.x;
    at.h = size.y;
  }
  window_ = SDL_CreateWindow("Bonbonia", at.x, at.y, at.w, at.h, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    throw std::runtime_error(std::string("bonbonia: cannot open the window: ") + SDL_GetError());
  }
  SDL_SetWindowMinimumSize(window_, least.x, least.y);
  set_icon(window_, asset_dir);
  // Taken before maximising: from then on place() answers from `normal_`, which must already hold
  // the place to go back to.
  normal_ = place();
  if (back && back->maximised) SDL_MaximizeWindow(window_);
  if (!software_chosen()) open_accelerated(asset_dir, fonts);
  // `canvas_` is set only when the whole accelerated route was opened; otherwise nothing of it is
  // left and the canvas goes into memory.
  if (canvas_) return;
  try {
    memory_ = std::make_unique<HeadlessDisplay>(asset_dir, fonts);
  } catch (const std::exception&) {
    // The destructor does not run for an object whose constructor throws, so the window has to be
    // destroyed here.
    SDL_DestroyWindow(window_);
    throw;
  }
}

void WindowDisplay::open_accelerated(const std::string& asset_dir, std::span<const FontDef> fonts) {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) return;
  // The window's own format, so that the one scaled copy a frame needs is a plain stretch.
  Uint32 format = SDL_GetWindowPixelFormat(window_);
  // A 16-bit window format has 2 bytes a pixel and an unknown one 0; both fall back to ARGB8888.
  if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format)) {
    format = SDL_PIXELFORMAT_ARGB8888;
  }
  frame_ =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, kCanvasWidth, kCanvasHeight);
  // The texture stays the render target between frames, so that whatever is drawn on the canvas
  // lands in it; present() leaves it only for the time of the copy.
  if (!frame_ || SDL_SetRenderTarget(renderer_, frame_) != 0) {
    close_accelerated();
    return;
  }
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_RendererInfo info;
  // Asking for vsync does not ensure getting it, so the flag is read back from the renderer; the
  // loop relies on it for its timing.
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  canvas_ = std::make_unique<SdlCanvas>(renderer_, asset_dir, fonts);
}

void WindowDisplay::close_accelerated() {
  // The canvas draws through the renderer and goes first; the texture goes before the renderer,
  // which would free it too. Clearing the pointers lets the destructor call this after a failed
  // opening.
  canvas_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  frame_ = nullptr;
  renderer_ = nullptr;
  vsync_ = false;
}

WindowDisplay::~WindowDisplay() {
  memory_.reset();
  close_accelerated();
  SDL_DestroyWindow(window_);
}

bool WindowDisplay::in_a_place_of_its_own() const {
  constexpr Uint32 kNotItsOwn = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN;
  return (SDL_GetWindowFlags(window_) & kNotItsOwn) == 0;
}

WindowPlace WindowDisplay::place() const {
  if (!in_a_place_of_its_own()) {
    // `normal_` supplies position and size, and only the maximised flag is read afresh.
    WindowPlace before = normal_;
    before.maximised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    return before;
  }
  WindowPlace now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.width, &now.height);
  // A new window's frame goes where the window is asked to be (the rule for window managers), so
  // the frame's corner is what is kept: the window itself would creep down by its title bar
  // from run to run.
  int top = 0, left = 0;
  // With the window's inside at y = 130 under a 30-pixel title bar, y is kept as 100. Where the
  // borders are unknown the position stays as it is.
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    now.x -= left;
    now.y -= top;
  }
  return now;
}

Canvas& WindowDisplay::canvas() {
  return memory_ ? memory_->canvas() : *canvas_;
}

void WindowDisplay::take_window_event(Uint8 event, std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  needs_redraw_ = true;
  // Refreshed on window events so that the last place before maximising or minimising is at hand
  // afterwards.
  if (in_a_place_of_its_own()) normal_ = place();
  // The condition asks whether there is an answer at all; its value, away or back, is read inside.
  // A desktop's lost focus has none and reaches the branch below.
  if (const auto away = sends_away(event)) {
    out.push_back({.type = *away ? Type::suspend : Type::resume});
  } else if (event == SDL_WINDOWEVENT_FOCUS_LOST) {
    out.push_back({.type = Type::focus_lost});
  }
}

void WindowDisplay::take_finger(const SDL_TouchFingerEvent& e, const Letterbox& box, int window_w,
                                int window_h, std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  // One finger drives the pointer; others are ignored while it is down.
  if (e.type == SDL_FINGERDOWN && !finger_down_) {
    finger_down_ = true;
    finger_ = e.fingerId;
  } else if (!finger_down_ || e.fingerId != finger_) {
    // A second finger still resting when the first lifts does not take over: it has to be lifted
    // and put down again.
    return;
  }
  // SDL gives finger positions as fractions of the window.
  const double x = std::clamp(box.canvas_x(e.x * window_w), 0.0, 1.0 * kCanvasWidth);
  // A touch on the bars beside the canvas is moved to the nearest edge, so -35 becomes 0. Mouse
  // positions are passed on unclamped.
  const double y = std::clamp(box.canvas_y(e.y * window_h), 0.0, 1.0 * kCanvasHeight);
  const Type type = e.type == SDL_FINGERDOWN ? Type::press
                    : e.type == SDL_FINGERUP ? Type::release
                                             : Type::move;
  if (e.type == SDL_FINGERUP) finger_down_ = false;
  out.push_back({type, x, y});
}

bool WindowDisplay::poll(std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  bool open = true;
  int window_w = 0, window_h = 0;
  // Measured once for the whole batch, so a resize among these events changes the pointer's scale
  // from the next call on.
  SDL_GetWindowSize(window_, &window_w, &window_h);
  const Letterbox box = Letterbox::in_window(window_w, window_h);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The loop goes on after a close, so the events still queued are delivered as well.
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        take_window_event(e.window.event, out);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        // On a phone the loss of focus gives a suspend too, so one departure can append more than
        // one.
        out.push_back({.type = Type::suspend});
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.push_back({.type = Type::resume});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        take_mouse_button(e.button, box, out);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back({Type::move, box.canvas_x(e.motion.x), box.canvas_y(e.motion.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        take_finger(e.tfinger, box, window_w, window_h, out);
        break;
      case SDL_KEYDOWN:
        if (const InputEvent::Key key = game_key(e.key.keysym.sym);
            key != InputEvent::Key::none && (!e.key.repeat || repeats(key))) {
          out.push_back({.type = Type::key, .key = key});
        }
        break;
      default:
        pads_.take(e, out);
        break;
    }
  }
  return open;
}

void WindowDisplay::present() {
  ChangedAreas all;
  all.add_whole();
  present(all);
}

void WindowDisplay::present(const ChangedAreas& changed) {
  ChangedAreas all;
  if (needs_redraw_) all.add_whole();
  // A reference, so the caller's areas are not copied; `all` must outlive its use below.
  const ChangedAreas& shown = needs_redraw_ ? all : changed;
  needs_redraw_ = false;
  if (memory_) {
    // Fetched for each frame, because a resize makes the earlier surface invalid.
    SDL_Surface* pixels = SDL_GetWindowSurface(window_);
    if (!pixels) return;
    const std::span<const SDL_Rect> rects =
        stretch_.copy(*memory_->surface(), *pixels, shown, memory_->clear_colour());
    if (!rects.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }
    return;
  }
  // The bars beside a canvas of another shape than the window's take the frame's background.
  SDL_SetRenderTarget(renderer_, nullptr);
  const Colour bars = canvas_->clear_colour();
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);
  int w = 0, h = 0;
  // The copy is placed in the renderer's output pixels, so the letterbox is worked out from that
  // size and not from the window size poll() uses.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Letterbox box = Letterbox::in_window(w, h);
  const SDL_Rect at{box.x, box.y, box.w, box.h};
  SDL_RenderCopy(renderer_, frame_, nullptr, &at);
  SDL_RenderPresent(renderer_);
  // Back to the texture, or the next frame's drawing would go straight to the window.
  SDL_SetRenderTarget(renderer_, frame_);
}

}  // namespace bonbonia
