#pragma once

#include <string>

namespace bonbonia {

class Game;

// Creates the entities a scene starts with.
void build_named_scene(Game& game, const std::string& name);

// The current scene is left, whichever way (a button, the settings fan, the end of the run): what
// the player won in it is kept.
void leave_scene(Game& game);

// Runs once per launch, after the first scene's entities were created: later level reads use
// the shipped level file, and analytics starts.
void game_start(Game& game);

// The platform sent the game away (true) or brought it back (false).
void game_sent_away(Game& game, bool away);

// At the start of every frame: the answers the platform services have for the game.
void take_service_answers(Game& game);

// Entering play from the menus: the new-game resets, then the settings reload.
void start_new_game(Game& game);

// Every start of the level scene.
void intralevel_initialise(Game& game);

}  // namespace bonbonia
