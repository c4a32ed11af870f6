#pragma once

#include <SDL_rect.h>

#include <span>

#include "engine/colour.h"
#include "platform/sdl_handles.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace bonbonia {

// Many copies of one small picture blended straight into the canvas's pixels in memory. SDL's
// software renderer spends as long queueing and clipping each copy as blending its few hundred
// pixels, and the sparks of a beam are thirty copies of one picture a frame, hundreds at once
// in a chain. The picture is scaled and coloured once into a scratch picture, then blended at
// each place, inside the renderer's clip, four pixels at a time where the machine can.
class DirectSprites {
 public:
  // Largest picture drawn here, each way.
  static constexpr int kLargest = 64;

  DirectSprites();
  DirectSprites(const DirectSprites&) = delete;
  DirectSprites& operator=(const DirectSprites&) = delete;

  // The canvas's pixels (ARGB8888), which `renderer` draws on when its target is its own.
  void draw_on(SDL_Renderer* renderer, SDL_Surface* canvas) {
    renderer_ = renderer;
    canvas_ = canvas;
  }
  // Blends part `src` of `pixels` (ARGB8888), scaled smoothly to w x h and multiplied by `mod`,
  // with its top-left corner at each point (`blend` an SDL_BlendMode: blend or add). False, with
  // nothing drawn, when it is not for here: no canvas in memory, another target, another blend,
  // a picture too large.
  bool draw(SDL_Surface* pixels, const SDL_Rect& src, int w, int h, Colour mod, int blend,
            std::span<const SDL_Point> at);

 private:
  // The look in scratch_, unless it is there already.
  bool make(SDL_Surface* pixels, const SDL_Rect& src, int w, int h, Colour mod, bool add);
  void blend_at(SDL_Point at, const SDL_Rect& clip, bool add);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* canvas_ = nullptr;
  SurfacePtr scratch_;  // the look, kLargest square, premultiplied
  // What scratch_ holds.
  const SDL_Surface* made_from_ = nullptr;
  SDL_Rect made_src_{};
  int made_w_ = 0, made_h_ = 0;
  Colour made_mod_{};
  bool made_add_ = false;
};

}  // namespace bonbonia
