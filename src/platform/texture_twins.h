#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/colour.h"
#include "platform/sdl_handles.h"

namespace bonbonia {

// SDL's software renderer plans a picture's blits again, and allocates, whenever the picture is
// drawn with another kind of modulation, blending or stretch than the time before. A picture
// drawn several such ways in one frame would do that on every switch; instead it keeps the first
// way it was drawn, and gets a twin, an exact copy made once, for each other way.
class TextureTwins {
 public:
  explicit TextureTwins(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureTwins();
  TextureTwins(const TextureTwins&) = delete;
  TextureTwins& operator=(const TextureTwins&) = delete;

  // The texture to draw `texture` with in this way, its modulation and blend mode (an
  // SDL_BlendMode) set; `stretched`: drawn at another size than its source rectangle's.
  SDL_Texture* ready(SDL_Texture* texture, Colour mod, int blend, bool stretched);
  // Frees the texture's twins; called before the texture itself is freed.
  void forget(SDL_Texture* texture);

  // Colour modulated or not, alpha modulated or not, stretched or not, and the blend mode.
  static constexpr int kWays = 2 * 2 * 2 * 5;
  static int way_of(Colour mod, int blend, bool stretched);
  // Sets the texture's modulation and blend mode.
  static void apply(SDL_Texture* texture, Colour mod, int blend);

 private:
  struct Twins {
    SDL_Texture* texture = nullptr;          // drawn in its first way
    int first = 0;                           // that way
    std::array<TexturePtr, kWays> by_way{};  // a twin for each other way drawn
  };
  SDL_Texture* twin(Twins& twins, int way);
  TexturePtr make_twin(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  // A texture drawn one way only carries that way in its user data, so that drawing it needs no
  // lookup and no record; one drawn more ways carries its Twins, kept here.
  std::vector<std::unique_ptr<Twins>> twinned_;
};

}  // namespace bonbonia
