/*
 * Keeps tinted copies of small picture parts in a 4 by 4 grid of cells on one texture, 512 pixels
 * a side. find returns the cell of a matching look, or has make draw it over the least recently
 * used one.
 */
#include "platform/tinted_copies.h"

#include <SDL.h>

#include "platform/texture_twins.h"

namespace bonbonia {
namespace {

// With 4 across and a side of 128, cell 6 starts at (256, 128). The size is the part's, which
// leaves out older pixels elsewhere in the cell.
SDL_Rect cell_rect(size_t cell, const SDL_Rect& part, int across, int side) {
  return SDL_Rect{static_cast<int>(cell % across) * side, static_cast<int>(cell / across) * side,
                  part.w, part.h};
}

}  // namespace

TintedCopies::TintedCopies(SDL_Renderer* renderer, TextureTwins& twins)
    : renderer_(renderer), twins_(twins) {}

std::optional<SDL_Rect> TintedCopies::find(SDL_Texture* texture, const SDL_Rect& part, Colour mod) {
  if (part.w <= 0 || part.h <= 0 || part.w > kLargest || part.h > kLargest) return std::nullopt;
  size_t oldest = 0;
  for (size_t i = 0; i < looks_.size(); ++i) {
    Look& look = looks_[i];
    if (look.source == texture && SDL_RectEquals(&look.part, &part) && look.mod == mod) {
      look.used = ++clock_;
      return cell_rect(i, part, kAcross, kLargest);
    }
    // Cells not yet filled have used 0 and the first stamp is 1, so they are taken first.
    if (look.used < looks_[oldest].used) oldest = i;
  }
  if (!make(oldest, texture, part, mod)) return std::nullopt;
  looks_[oldest].used = ++clock_;
  return cell_rect(oldest, part, kAcross, kLargest);
}

bool TintedCopies::make(size_t cell, SDL_Texture* texture, const SDL_Rect& part, Colour mod) {
  Look& look = looks_[cell];
  // Freed first, so that a failure below leaves no look claiming this cell.
  look.source = nullptr;
  if (!picture_) {
    picture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     kAcross * kLargest, kAcross * kLargest));
    if (!picture_) return false;
    TextureTwins::apply(picture_.get(), kWhite, SDL_BLENDMODE_BLEND);
  }
  {
    DrawingOn on(renderer_, picture_.get());
    if (!on.ok()) return false;
    // The look replaces what the cell held: colours and alpha multiplied, nothing blended. The
    // texture's twin for that way, so that the texture itself keeps the way it is drawn in.
    const SDL_Rect at = cell_rect(cell, part, kAcross, kLargest);
    SDL_RenderCopy(renderer_, twins_.ready(texture, mod, SDL_BLENDMODE_NONE, false), &part, &at);
  }
  look = Look{texture, part, mod, 0};
  return true;
}

// Looks are matched by address, which a later texture may be given again. The cell keeps its
// stamp, so it is refilled in its turn.
void TintedCopies::forget(const SDL_Texture* texture) {
  for (Look& look : looks_) {
    if (look.source == texture) look.source = nullptr;
  }
}

}  // namespace bonbonia
