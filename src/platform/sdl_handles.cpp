/*
 * Hands each owned pointer to its matching SDL or SDL_ttf free function, and switches a renderer's
 * target for the length of a scope. Nested switches must end in reverse order, since each restores
 * what it found.
 */
#include "platform/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace bonbonia {

void SdlFree::operator()(SDL_PixelFormat* format) const {
  SDL_FreeFormat(format);
}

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
      clipped_(SDL_RenderIsClipEnabled(renderer)) {
  SDL_RenderGetClipRect(renderer, &clip_);
  ok_ = SDL_SetRenderTarget(renderer, target) == 0;
  // Drawn whole: a clip belongs to the target it was set on.
  SDL_RenderSetClipRect(renderer, nullptr);
}

DrawingOn::~DrawingOn() {
  // The target goes back first: a clip set before that would land on the target being left.
  SDL_SetRenderTarget(renderer_, before_);
  SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
}

}  // namespace bonbonia
