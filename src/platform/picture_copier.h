#pragma once

#include <map>
#include <tuple>

#include "engine/colour.h"
#include "platform/scaled_copies.h"
#include "platform/sdl_handles.h"
#include "platform/tinted_copies.h"

struct SDL_FRect;
struct SDL_Rect;

namespace bonbonia {

class TextureTwins;

// Copies parts of pictures onto what the renderer draws on, at any size and modulation. Drawn at
// another size than its own, a part is copied from a picture scaled once to that size (whole
// pixels, as the renderer draws): the software renderer would otherwise make a temporary picture
// and a second pass on every scaled blended copy. Owns those scaled pictures: small ones in the
// pages of ScaledCopies, larger ones a texture each, up to a budget. Small pictures drawn at their
// own size in a colour or at an opacity are copied from their look made once (TintedCopies).
class PictureCopier {
 public:
  PictureCopier(SDL_Renderer* renderer, TextureTwins& twins);
  ~PictureCopier();
  PictureCopier(const PictureCopier&) = delete;
  PictureCopier& operator=(const PictureCopier&) = delete;

  // What a copy of part `src` of the picture drawn at w x h with the colour and alpha `mod` is
  // made from: a picture ready to be copied that way, and its part. A picture with `pixels` (its
  // own, ARGB8888) is scaled into the pages of small copies, which takes nothing from the heap.
  // `blend` is an SDL_BlendMode.
  struct Source {
    SDL_Texture* texture = nullptr;
    SDL_Rect part{};
  };
  Source source(SDL_Texture* texture, SDL_Surface* pixels, const SDL_Rect& src, int w, int h,
                Colour mod, int blend);
  // Copies part `src` of the picture into `dst`, at whole pixels of size.
  void copy(SDL_Texture* texture, SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& dst,
            Colour mod, int blend);
  // Copies from `from` into `dst` at whole pixels of size, the size it was made for.
  void copy(const Source& from, const SDL_FRect& dst);
  // Frees everything made from the texture, its twins included, before the texture goes: a
  // later texture may be made at the same address, and what was made from this must not be its.
  void forget(SDL_Texture* texture);

 private:
  SDL_Texture* scaled_copy(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
  // Frees the larger scaled copies of the texture (null: of every texture).
  void forget_scaled_copies(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  TextureTwins& twins_;
  ScaledCopies small_copies_;
  TintedCopies tinted_;
  // Texture, source x, y, w, h, then the size drawn at; null where none could be made.
  using ScaledKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
  std::map<ScaledKey, TexturePtr> scaled_copies_;
  size_t scaled_pixels_ = 0;  // held by the scaled copies
};

}  // namespace bonbonia
