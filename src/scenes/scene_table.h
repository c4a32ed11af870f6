#pragma once

#include <string>

namespace bonbonia {

class Game;

// Creates the entities a scene starts with; a name that is no scene starts empty.
void build_named_scene(Game& game, const std::string& name);

}  // namespace bonbonia
