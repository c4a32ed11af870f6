#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/changed_areas.h"
#include "engine/font_def.h"
#include "engine/input_event.h"
#include "platform/canvas_stretch.h"
#include "platform/letterbox.h"
#include "platform/pad_reader.h"
#include "platform/window_place.h"

namespace bonbonia {

class HeadlessDisplay;
class SdlCanvas;

// Whether a window can be shown: a display is named (DISPLAY or WAYLAND_DISPLAY), or SDL is told
// which video driver to use. Without either, SDL would try Wayland (with its warnings), fall back
// to a driver that draws nowhere, and the game would run unseen.
bool display_reachable();

// A resizable window showing the 720 x 1280 canvas scaled and letterboxed to fit, with mouse
// and touch turned into pointer events in canvas units, and the keys and game controllers the
// game reads into key and pad events. The canvas is drawn at its own size into a picture that is
// scaled to the window as it is shown: a software renderer would otherwise scale (and, blending,
// allocate for) every picture drawn. With SDL's software renderer (the choice of
// choose_window_renderer() where GL would run on the CPU) that picture is in memory and only the
// parts of it a frame changed are scaled into the window's own pixels and shown; an accelerated
// renderer keeps it in a texture and shows it whole.
class WindowDisplay {
 public:
  // The smallest window the canvas stays readable in (at half its size); a desktop smaller than
  // that lowers it to what fits.
  static constexpr int kMinimumWidth = 360;
  static constexpr int kMinimumHeight = 640;

  // Opens the window at `place` when it is given and still on a display (a display unplugged
  // since leaves it centred), else centred at 85 % of the desktop's height. Throws
  // std::runtime_error when no window or renderer can be made.
  WindowDisplay(const std::string& asset_dir, std::span<const FontDef> fonts,
                std::optional<WindowPlace> place = std::nullopt);
  ~WindowDisplay();
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  Canvas& canvas();
  SDL_Window* window() { return window_; }
  // True when present() waits for the display, so the loop needs no timing of its own.
  bool vsync() const { return vsync_; }

  // Appends the input that arrived since the last call; false once the window is closed.
  bool poll(std::vector<InputEvent>& out);
  // Shows the canvas as drawn: only the parts `changed` names have changed since the last
  // present, unless the window needs a redraw, which shows it all.
  void present(const ChangedAreas& changed);
  void present();
  // The window lost or changed what it shows (shown, uncovered, resized) since the last present,
  // so the next frame must be drawn and presented whole even if it looks the same as the last.
  bool needs_redraw() const { return needs_redraw_; }
  // Whether the canvas is drawn by SDL's software renderer into memory.
  bool drawn_in_memory() const { return memory_ != nullptr; }
  // Where the window stands now, to keep for the next run: while maximised, minimised or full
  // screen, the place it had before.
  WindowPlace place() const;

 private:
  // An accelerated renderer drawing the canvas into a texture; nothing when none can be had.
  void open_accelerated(const std::string& asset_dir, std::span<const FontDef> fonts);
  void close_accelerated();
  // The window is neither maximised, minimised nor full screen: its place is its own.
  bool in_a_place_of_its_own() const;
  // What a window event means to the game: a redraw, a new place, a send-away or return.
  void take_window_event(Uint8 event, std::vector<InputEvent>& out);
  void take_finger(const SDL_TouchFingerEvent& e, const Letterbox& box, int window_w, int window_h,
                   std::vector<InputEvent>& out);

  SDL_Window* window_ = nullptr;
  // Drawn by the software renderer: the canvas in memory, stretched into the window's pixels.
  std::unique_ptr<HeadlessDisplay> memory_;
  CanvasStretch stretch_;
  // Drawn by an accelerated renderer: the canvas in a texture, scaled as it is shown.
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  bool vsync_ = false;
  bool needs_redraw_ = true;
  WindowPlace normal_;       // its place when last in a place of its own
  SDL_FingerID finger_ = 0;  // the finger acting as the pointer
  bool finger_down_ = false;
  PadReader pads_;  // game controllers
};

}  // namespace bonbonia
