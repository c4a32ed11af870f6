/*
 * Picks the texture to draw a picture with, so that one texture need not switch between kinds of
 * drawing. ready numbers the kind of draw, looks it up through the texture's user data (empty, an
 * odd number or a pointer to a Twins), then sets modulation and blending on the texture it picked.
 */
#include "platform/texture_twins.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace bonbonia {
namespace {

int blend_index(int blend) {
  switch (blend) {
    case SDL_BLENDMODE_NONE:
      return 0;
    case SDL_BLENDMODE_BLEND:
      return 1;
    case SDL_BLENDMODE_ADD:
      return 2;
    case SDL_BLENDMODE_MOD:
      return 3;
    default:
      return 4;
  }
}

// A way in a texture's user data is odd, which no pointer to Twins is.
void* way_tag(int way) {
  // Adding 1 keeps way 0 apart from empty user data: way 0 is stored as 1 and way 10 as 21, and a
  // shift right by one gives the way back.
  return reinterpret_cast<void*>(static_cast<uintptr_t>(way) * 2 + 1);
}

}  // namespace

TextureTwins::~TextureTwins() = default;

// Packs the four choices into 0 to 39, an index into by_way. White at alpha 128, blended and
// unstretched, gives ((1 * 2 + 0) * 2 + 1) * 2 + 0 = 10.
int TextureTwins::way_of(Colour mod, int blend, bool stretched) {
  // What the software renderer tells apart: white or not, opaque or not, not the values.
  const bool colour = (mod.r & mod.g & mod.b) != 255;
  const bool alpha = mod.a != 255;
  return ((blend_index(blend) * 2 + stretched) * 2 + alpha) * 2 + colour;
}

SDL_Texture* TextureTwins::ready(SDL_Texture* texture, Colour mod, int blend, bool stretched) {
  const int way = way_of(mod, blend, stretched);
  void* data = SDL_GetTextureUserData(texture);
  const auto tag = reinterpret_cast<uintptr_t>(data);
  SDL_Texture* out = texture;
  if (!data) {
    SDL_SetTextureUserData(texture, way_tag(way));
  } else if (tag & 1) {
    const int first = static_cast<int>(tag >> 1);
    if (first != way) {
      auto twins = std::make_unique<Twins>();
      twins->texture = texture;
      twins->first = first;
      SDL_SetTextureUserData(texture, twins.get());
      out = twin(*twins, way);
      twinned_.push_back(std::move(twins));
    }
  } else {
    out = twin(*static_cast<Twins*>(data), way);
  }
  // Set on each draw, as alpha 128 and alpha 90 are the same way. It has to follow twin, since
  // make_twin leaves the source white and unblended.
  apply(out, mod, blend);
  return out;
}

void TextureTwins::apply(SDL_Texture* texture, Colour mod, int blend) {
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blend));
}

SDL_Texture* TextureTwins::twin(Twins& twins, int way) {
  if (way == twins.first) return twins.texture;
  TexturePtr& drawn = twins.by_way[way];
  if (!drawn) drawn = make_twin(twins.texture);
  // A twin that cannot be made leaves the texture itself, planned again on each switch.
  return drawn ? drawn.get() : twins.texture;
}

TexturePtr TextureTwins::make_twin(SDL_Texture* texture) {
  Uint32 format = 0;
  int w = 0, h = 0;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0) return nullptr;
  SDL_GetTextureScaleMode(texture, &scale);
  TexturePtr twin(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!twin) return nullptr;
  {
    DrawingOn on(renderer_, twin.get());
    // White and unblended, the copy takes colours and alpha unchanged.
    apply(texture, kWhite, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  }
  SDL_SetTextureScaleMode(twin.get(), scale);
  return twin;
}

void TextureTwins::forget(SDL_Texture* texture) {
  void* data = SDL_GetTextureUserData(texture);
  if (!data || reinterpret_cast<uintptr_t>(data) & 1) return;
  const auto it = std::find_if(twinned_.begin(), twinned_.end(),
                               [&](const auto& twins) { return twins.get() == data; });
  if (it == twinned_.end()) return;
  // Cleared before the erase frees the record it points to; a later draw then starts again with a
  // first way.
  SDL_SetTextureUserData(texture, nullptr);
  twinned_.erase(it);
}

}  // namespace bonbonia
