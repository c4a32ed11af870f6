/*
 * Sets up a software renderer over a picture in memory and hands out the canvas that draws on it;
 * the surface is flushed before it is given out.
 */
#include "platform/headless_display.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/sdl_canvas.h"

namespace bonbonia {

HeadlessDisplay::HeadlessDisplay(const std::string& asset_dir, std::span<const FontDef> fonts) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Covers both failures, as without a surface the renderer stays null. The destructor does not
  // run after a throw here, so the surface is freed by hand, once the error text is copied.
  if (!renderer_) {
    const std::string why = SDL_GetError();
    SDL_FreeSurface(surface_);
    throw std::runtime_error("bonbonia: cannot make the headless picture: " + why);
  }
  canvas_ = std::make_unique<SdlCanvas>(renderer_, asset_dir, fonts);
  canvas_->draw_in_memory(surface_);
}

HeadlessDisplay::~HeadlessDisplay() {
  // Taken down in reverse order: the canvas uses the renderer, which draws on the surface.
  canvas_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

Canvas& HeadlessDisplay::canvas() {
  return *canvas_;
}

Colour HeadlessDisplay::clear_colour() const {
  return canvas_->clear_colour();
}

SDL_Surface* HeadlessDisplay::surface() {
  // Drawing may still be queued in the renderer.
  SDL_RenderFlush(renderer_);
  return surface_;
}

}  // namespace bonbonia
