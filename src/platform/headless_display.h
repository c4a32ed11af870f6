#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas.h"
#include "engine/colour.h"
#include "engine/font_def.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace bonbonia {

class SdlCanvas;

// Draws into a 720 x 1280 picture in memory with SDL's software renderer: no window, no display
// needed. A window drawn in software shows such a picture.
class HeadlessDisplay {
 public:
  // Throws std::runtime_error when the picture or its renderer cannot be made.
  HeadlessDisplay(const std::string& asset_dir, std::span<const FontDef> fonts);
  ~HeadlessDisplay();
  HeadlessDisplay(const HeadlessDisplay&) = delete;
  HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

  Canvas& canvas();
  // The picture with everything drawn so far (ARGB8888).
  SDL_Surface* surface();
  // The colour of the canvas's last clear.
  Colour clear_colour() const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace bonbonia
