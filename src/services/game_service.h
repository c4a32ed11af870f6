#pragma once

#include <string_view>

namespace bonbonia {

class Game;

// Asks the online game service to sign in when the player has it switched on and is not
// signed in yet.
void logon_to_GGS(Game& game);

// Starts analytics with its one screen view.
void setup_analytics(Game& game);

// One analytics event of the game's own category.
void send_game_event(Game& game, std::string_view action);

}  // namespace bonbonia
