#pragma once

#include <string>

namespace bonbonia {

// The player's writable folder for the game, with a closing "/" (made if needed): on Linux
// $XDG_DATA_HOME/bonbonia/, or ~/.local/share/bonbonia/ when that is not set. "" when the system
// has none.
std::string player_data_folder();

}  // namespace bonbonia
