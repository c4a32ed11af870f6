#pragma once

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <optional>

#include "engine/colour.h"
#include "platform/sdl_handles.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bonbonia {

class TextureTwins;

// Small pictures drawn at their own size in a colour or at an opacity, each made once in that
// look, so that it is then drawn with a plain blend: the software renderer's modulated blend is
// its slowest way of copying, several times a plain one (a level's "+50" pop-ups, hundreds at
// once in a long chain, are white text drawn half-opaque). Looks are made into the cells of one
// picture, the one used longest ago first when all are taken; a look is made of nothing but its
// picture and colour, so it looks the same however often it was made again.
class TintedCopies {
 public:
  // Largest picture made in a look, each way.
  static constexpr int kLargest = 128;

  TintedCopies(SDL_Renderer* renderer, TextureTwins& twins);
  TintedCopies(const TintedCopies&) = delete;
  TintedCopies& operator=(const TintedCopies&) = delete;

  // Where part `part` of the texture is in the look `mod` in picture(), ready to be copied from
  // with blending and no modulation; nullopt when too large or it cannot be made.
  std::optional<SDL_Rect> find(SDL_Texture* texture, const SDL_Rect& part, Colour mod);
  SDL_Texture* picture() const { return picture_.get(); }
  // Forgets the looks made of the texture, before it goes.
  void forget(const SDL_Texture* texture);

 private:
  static constexpr int kAcross = 4;  // cells of the picture each way
  struct Look {
    const SDL_Texture* source = nullptr;  // null: free
    SDL_Rect part{};
    Colour mod{};
    uint64_t used = 0;
  };

  bool make(size_t cell, SDL_Texture* texture, const SDL_Rect& part, Colour mod);

  SDL_Renderer* renderer_;
  TextureTwins& twins_;
  TexturePtr picture_;  // made when first needed
  std::array<Look, kAcross * kAcross> looks_{};
  uint64_t clock_ = 0;
};

}  // namespace bonbonia
