#pragma once

#include <unordered_map>

#include "engine/colour.h"
#include "platform/sdl_handles.h"

namespace bonbonia {

class TextureTwins;

// Plain and rounded rectangles, filled or outlined. Owns the quarter circles the rounded ones'
// corners are copied from, one smooth disc (or ring) a radius, made when first drawn.
class Rectangles {
 public:
  Rectangles(SDL_Renderer* renderer, TextureTwins& twins);
  ~Rectangles();
  Rectangles(const Rectangles&) = delete;
  Rectangles& operator=(const Rectangles&) = delete;

  void plain(double x1, double y1, double x2, double y2, Colour colour, bool outline);
  void rounded(double x1, double y1, double x2, double y2, double radius, Colour colour,
               bool outline);

 private:
  SDL_Texture* corner_texture(int radius, bool outline);

  SDL_Renderer* renderer_;
  TextureTwins& twins_;
  std::unordered_map<int, TexturePtr> corners_;  // key: radius * 2 + outline
};

}  // namespace bonbonia
