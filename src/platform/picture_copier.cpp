#include "platform/picture_copier.h"

#include <SDL.h>

#include <climits>
#include <cmath>

#include "platform/texture_twins.h"

namespace bonbonia {
namespace {

// Pictures too large for the pages, drawn at another size than their own, kept in the sizes they
// were drawn at: 6 MB, a panel's few sizes as it drops in (each a new one, whatever the budget).
constexpr size_t kScaledCopyPixels = 3 << 19;

}  // namespace

PictureCopier::PictureCopier(SDL_Renderer* renderer, TextureTwins& twins)
    : renderer_(renderer), twins_(twins), small_copies_(renderer), tinted_(renderer, twins) {}

PictureCopier::~PictureCopier() {
  forget_scaled_copies(nullptr);
}

PictureCopier::Source PictureCopier::source(SDL_Texture* texture, SDL_Surface* pixels,
                                            const SDL_Rect& src, int w, int h, Colour mod,
                                            int blend) {
  if (w == src.w && h == src.h) {
    if (blend == SDL_BLENDMODE_BLEND && mod != kWhite) {
      if (const std::optional<SDL_Rect> at = tinted_.find(texture, src, mod)) {
        return {tinted_.picture(), *at};
      }
    }
    return {twins_.ready(texture, mod, blend, false), src};
  }
  // A scaled copy's clear margins need blending even when its source needs none.
  const int mode = blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : blend;
  const ScaledCopies::Copy small = small_copies_.find(texture, pixels, src.x, src.y, src.w, src.h,
                                                      w, h, TextureTwins::way_of(mod, mode, false));
  if (small.page) {
    TextureTwins::apply(small.page, mod, mode);
    return {small.page, SDL_Rect{small.x, small.y, w, h}};
  }
  SDL_Texture* scaled = scaled_copy(texture, src, w, h);
  return {twins_.ready(scaled ? scaled : texture, mod, mode, false),
          scaled ? SDL_Rect{0, 0, w, h} : src};
}

void PictureCopier::copy(SDL_Texture* texture, SDL_Surface* pixels, const SDL_Rect& src,
                         const SDL_FRect& dst, Colour mod, int blend) {
  // At whole pixels of size: the software renderer stretches a copy whose size is off by a
  // fraction, and allocates to do so.
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  copy(source(texture, pixels, src, w, h, mod, blend), dst);
}

void PictureCopier::copy(const Source& from, const SDL_FRect& dst) {
  const SDL_FRect at{dst.x, dst.y, static_cast<float>(std::lround(dst.w)),
                     static_cast<float>(std::lround(dst.h))};
  SDL_RenderCopyF(renderer_, from.texture, &from.part, &at);
}

SDL_Texture* PictureCopier::scaled_copy(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  const ScaledKey key{texture, src.x, src.y, src.w, src.h, w, h};
  auto it = scaled_copies_.find(key);
  if (it != scaled_copies_.end()) return it->second.get();
  if (w <= 0 || h <= 0) return nullptr;
  if (scaled_pixels_ + static_cast<size_t>(w) * h > kScaledCopyPixels) {
    forget_scaled_copies(nullptr);
  }
  TexturePtr scaled(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (scaled) {
    // A plain smoothed copy into the new picture: what the scaled copy would blend on each draw.
    DrawingOn on(renderer_, scaled.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    TextureTwins::apply(texture, kWhite, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, texture, &src, nullptr);
    scaled_pixels_ += static_cast<size_t>(w) * h;
  }
  return scaled_copies_.emplace(key, std::move(scaled)).first->second.get();
}

void PictureCopier::forget(SDL_Texture* texture) {
  tinted_.forget(texture);
  forget_scaled_copies(texture);
  small_copies_.forget(texture);
  twins_.forget(texture);
}

void PictureCopier::forget_scaled_copies(SDL_Texture* texture) {
  auto it = texture ? scaled_copies_.lower_bound(
                          ScaledKey{texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN})
                    : scaled_copies_.begin();
  while (it != scaled_copies_.end() && (!texture || std::get<0>(it->first) == texture)) {
    if (it->second) {
      twins_.forget(it->second.get());
      scaled_pixels_ -= static_cast<size_t>(std::get<5>(it->first)) * std::get<6>(it->first);
    }
    it = scaled_copies_.erase(it);
  }
}

}  // namespace bonbonia
