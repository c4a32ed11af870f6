#pragma once

namespace bonbonia {

// Chooses how the window draws, before SDL starts. A GL driver that rasterises on the CPU
// (Mesa's llvmpipe, under Xvfb or without a GPU driver) costs a thread per core, some 60 MB of
// compiler and more CPU than SDL's own software renderer, so then the software renderer is used
// and SDL is told not to present through GL either. Real hardware GL is left to SDL. The GL
// driver is asked in a child process, so none of it stays loaded in the game. A renderer named
// in SDL_RENDER_DRIVER is respected.
void choose_window_renderer();

}  // namespace bonbonia
