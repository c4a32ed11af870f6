#pragma once

#include <string>

namespace bonbonia {

class Game;

// The developer's F9: draws the scene and saves it as the first free of screen01.png,
// screen02.png, ... screen09.png, screen010.png ... in the writable folder. Never overwrites
// a file. A toast says for a moment what happened; without a screen (no picture to save at all)
// it only writes a line to the debug log.
void save_developer_screenshot(Game& game);

// The n-th screenshot's file name.
std::string screenshot_name(int n);

}  // namespace bonbonia
