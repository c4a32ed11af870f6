#pragma once

#include <string>

struct SDL_Renderer;

namespace bonbonia {

// Saves what the renderer has drawn in its drawing area as a `width` x `height` PNG (the canvas's
// size: a window's letterboxed area is scaled back to it); false when it could not be written.
bool save_canvas_png(SDL_Renderer* renderer, int width, int height, const std::string& path);

}  // namespace bonbonia
