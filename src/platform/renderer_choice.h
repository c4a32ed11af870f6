#pragma once

#include <string>

namespace bonbonia {

// Chooses how the window draws, before SDL starts. A GL driver that rasterises on the CPU
// (Mesa's llvmpipe, under Xvfb or without a GPU driver) costs a thread per core, some 60 MB of
// compiler and more CPU than SDL's own software renderer, so then the software renderer is used
// and SDL is told not to present through GL either. Real hardware GL is left to SDL. The GL
// driver is asked in a child process, so none of it stays loaded in the game, and its answer is
// kept in `data_dir` (renderer.txt) with what it depends on: the GL driver's files, the display
// and the variables that steer the driver. A later launch asks again only when one of those has
// changed (opening a GL context takes some 50 ms). A renderer named in SDL_RENDER_DRIVER is
// respected. Returns what was chosen and how, for the debug log.
std::string choose_window_renderer(const std::string& data_dir);

// What the GL driver's answer depends on, as one line: a fingerprint of its files (name, size,
// time of change), the display's name and the variables that choose a driver.
std::string gl_driver_key();

}  // namespace bonbonia
