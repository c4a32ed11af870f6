#pragma once

#include <SDL_rect.h>

#include <memory>

struct SDL_PixelFormat;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace bonbonia {

// Frees what SDL and SDL_ttf made, for the owners below.
struct SdlFree {
  void operator()(SDL_PixelFormat* format) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(TTF_Font* font) const;
};

using PixelFormatPtr = std::unique_ptr<SDL_PixelFormat, SdlFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;

// The renderer draws on `target` (null: the window) while this lives, unclipped, then on what it
// drew on before, clipped as it was: SDL forgets a clip when the target changes.
class DrawingOn {
 public:
  DrawingOn(SDL_Renderer* renderer, SDL_Texture* target);
  ~DrawingOn();
  DrawingOn(const DrawingOn&) = delete;
  DrawingOn& operator=(const DrawingOn&) = delete;

  // False when the renderer could not switch: what is drawn then lands on the old target.
  bool ok() const { return ok_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* before_;
  bool clipped_;
  SDL_Rect clip_{};
  bool ok_ = false;
};

}  // namespace bonbonia
