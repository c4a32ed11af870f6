#include "platform/layer_picture.h"

#include <SDL.h>

namespace bonbonia {

LayerPicture::LayerPicture(SDL_Renderer* renderer, uint32_t format, int width, int height)
    : renderer_(renderer), format_(format), width_(width), height_(height) {}

bool LayerPicture::make() {
  if (layer_) return true;
  layer_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width_, height_));
  if (!layer_) return false;
  SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
  // Cleared once now, so that the memory behind it is in place before a frame draws into it.
  DrawingOn on(renderer_, layer_.get());
  if (on.ok()) SDL_RenderClear(renderer_);
  return true;
}

bool LayerPicture::begin() {
  if (!make()) return false;
  drawing_.emplace(renderer_, layer_.get());
  if (drawing_->ok()) return true;
  drawing_.reset();
  return false;
}

void LayerPicture::end() {
  drawing_.reset();
}

void LayerPicture::draw() {
  if (layer_) SDL_RenderCopy(renderer_, layer_.get(), nullptr, nullptr);
}

}  // namespace bonbonia
