#include "platform/sdl_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace bonbonia {

SdlSystem::SdlSystem(bool headless) {
  if (headless) {
    // Without these SDL picks an EGL offscreen driver and ALSA, both of which fail here.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bonbonia: cannot start SDL: %s\n", SDL_GetError());
    return;
  }
  // Without a controller subsystem the game is played with what else there is.
  if (!headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "bonbonia: no game controllers: %s\n", SDL_GetError());
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bonbonia: cannot start SDL_image/SDL_ttf: %s\n", SDL_GetError());
    return;
  }
  ok_ = true;
}

SdlSystem::~SdlSystem() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace bonbonia
