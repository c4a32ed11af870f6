#pragma once

#include <cstdint>
#include <optional>

#include "platform/sdl_handles.h"

namespace bonbonia {

// The canvas's layer picture: a target texture the size of the canvas, in the format of what the
// canvas draws on, so that copying it onto the canvas is a plain copy. What is drawn between
// begin() and end() goes into it.
class LayerPicture {
 public:
  LayerPicture(SDL_Renderer* renderer, uint32_t format, int width, int height);

  // Makes the picture if there is none; false when it cannot be made.
  bool make();
  void let_go() { layer_.reset(); }
  bool exists() const { return layer_ != nullptr; }
  // Draws into the picture from now on, making it first if need be; false when it cannot be.
  bool begin();
  // Draws on what was drawn on before begin() again, clipped as it was.
  void end();
  // Copies the picture onto what the renderer draws on.
  void draw();

 private:
  SDL_Renderer* renderer_;
  uint32_t format_;
  int width_, height_;
  TexturePtr layer_;
  std::optional<DrawingOn> drawing_;  // between begin() and end()
};

}  // namespace bonbonia
