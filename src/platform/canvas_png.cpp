#include "platform/canvas_png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl_handles.h"

namespace bonbonia {

bool save_canvas_png(SDL_Renderer* renderer, int width, int height, const std::string& path) {
  // The drawing area in output pixels: the whole target headless, the letterboxed part of a
  // window. The rectangle is given explicitly: SDL's own idea of the area rounds differently and
  // can be larger than the surface.
  SDL_Rect view;
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetViewport(renderer, &view);
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  const SDL_Rect area{static_cast<int>(view.x * scale_x), static_cast<int>(view.y * scale_y),
                      std::max(1, static_cast<int>(view.w * scale_x)),
                      std::max(1, static_cast<int>(view.h * scale_y))};
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) return false;
  if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) !=
      0) {
    return false;
  }
  if (area.w != width || area.h != height) {
    SurfacePtr sized(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized || SDL_SoftStretchLinear(shot.get(), nullptr, sized.get(), nullptr) != 0) {
      return false;
    }
    shot = std::move(sized);
  }
  return IMG_SavePNG(shot.get(), path.c_str()) == 0;
}

}  // namespace bonbonia
