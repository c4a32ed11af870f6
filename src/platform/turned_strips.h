#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/canvas.h"
#include "platform/sdl_handles.h"

namespace bonbonia {

struct SheetPicture;
class PictureCopier;

// Small pictures drawn turned, each frame turned once into a strip of angles: the software
// renderer's turning copy costs many times a plain one, and allocates on every draw. Owns the
// strips, each made for one frame of a sheet stretched to one aspect, its steps turned as they
// are first drawn; a step drawn at another size is copied from a copy of it at that size.
class TurnedStrips {
 public:
  TurnedStrips(SDL_Renderer* renderer, PictureCopier& copier);
  ~TurnedStrips();
  TurnedStrips(const TurnedStrips&) = delete;
  TurnedStrips& operator=(const TurnedStrips&) = delete;

  enum class Drawn {
    turned,   // drawn from the frame's strip
    round,    // not drawn: it looks the same turned, so it is to be drawn unturned
    not_here  // not drawn: too large, or no strip could be made; the turning copy must do it
  };
  // Draws the frame turned by how.angle about its origin at each point, stretched to the aspect
  // of the scales `sx` and `sy` (both positive) and scaled evenly by `sx`.
  Drawn draw(const SpriteSheet& sheet, const SheetPicture& picture, int frame,
             const SpriteDraw& how, double sx, double sy, uint8_t alpha,
             std::span<const CanvasPoint> at);
  // Frees the strips of the sheet, before its picture goes.
  void forget(const SpriteSheet& sheet);

 private:
  // 5.6 degrees apart: under a pixel at the rim of a picture small enough to be turned ahead.
  static constexpr int kSteps = 64;
  struct FramePixels;
  // One frame of a small picture, stretched to an aspect and turned to every step of a circle,
  // side by side, each step made when first drawn. A picture that looks the same turned needs
  // none.
  struct Strip {
    Strip() = default;
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;
    ~Strip();

    TexturePtr texture;     // null: round, or could not be made
    SurfacePtr pixels;      // the same, to scale steps from
    int steps = 0;          // 1: round, drawn unturned; 0: draw with the turning copy
    int size = 0;           // of one square step, texture pixels
    double texel = 1;       // canvas units per texture pixel at scale 1
    double aspect = 1;      // y stretch of the source
    double ox = 0, oy = 0;  // origin in the source's pixels
    std::unique_ptr<FramePixels> source;
    std::array<bool, kSteps> made{};
  };
  // Sheet, frame and the aspect (y scale / x scale) in 1/256ths.
  using Key = std::tuple<const SpriteSheet*, int, int>;

  Strip& strip(const SpriteSheet& sheet, const SheetPicture& picture, int frame, int aspect);
  bool looks_round(const Strip& strip);
  // Draws with the strip's step nearest the angle, scaled evenly by `scale`, at each point.
  void draw_step(Strip& strip, const SpriteDraw& how, double scale, uint8_t alpha,
                 std::span<const CanvasPoint> at);

  SDL_Renderer* renderer_;
  PictureCopier& copier_;
  std::map<Key, Strip> strips_;
  std::vector<uint32_t> scratch_;  // one turned step
};

}  // namespace bonbonia
