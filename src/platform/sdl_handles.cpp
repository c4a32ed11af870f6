#include "platform/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace bonbonia {

void SdlFree::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

void SdlFree::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

void SdlFree::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
}

DrawingOn::DrawingOn(SDL_Renderer* renderer, SDL_Texture* target)
    : renderer_(renderer),
      before_(SDL_GetRenderTarget(renderer)),
      ok_(SDL_SetRenderTarget(renderer, target) == 0) {}

DrawingOn::~DrawingOn() {
  SDL_SetRenderTarget(renderer_, before_);
}

}  // namespace bonbonia
