#pragma once

#include <string>

namespace bonbonia {

// The player's writable folder for the game (created if needed); "" when the system has none.
std::string player_data_folder();

}  // namespace bonbonia
