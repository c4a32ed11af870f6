#pragma once

#include <string>

namespace bonbonia {

class GameData;
class Storage;

// The level definitions file, shipped with the game; reads prefer a writable copy.
inline const std::string kLevelFile = "levels.ini";

// Where the board's top-left cell moves for a board size, in canvas units.
struct BoardOffset {
  int x = 0;
  int y = 0;
};

BoardOffset board_offset(int across, int down);

// Reads the definition of `current_level` into the game state (with random colours for its
// colour goals) and sets `level_score` to 0. The writable copy is left in encoded form.
void load_level_settings(GameData& game);

// `load_level_settings`, then `across` and `down` from `level_grid`; returns the board-origin
// offset for that size.
BoardOffset select_level_setup(GameData& game);

// Deletes a writable copy of the level file, so later reads use the shipped one.
void remove_level_file_copy(const Storage& storage);

}  // namespace bonbonia
