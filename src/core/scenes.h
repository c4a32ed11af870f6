#pragma once

#include <string>

namespace bonbonia {

class Game;

// Sets the launch values and loads what a launch loads, then enters the configured first scene.
void launch(Game& game);

// Creates the entities a scene starts with.
void build_named_scene(Game& game, const std::string& name);

// Entering play from the menus: the new-game resets, then the settings reload.
void start_new_game(Game& game);

// Every start of the level scene.
void intralevel_initialise(Game& game);

}  // namespace bonbonia
