#pragma once

namespace bonbonia {

class Game;
class LevelControl;

// Snapshot for the move finder: `mygrid_ids` and `mygrid_image_index` ([c][r]) get the block
// standing in each cell of the board at the controller's position and its picture + 1, or -1
// where the cell is empty or its block is hidden.
void get_playfield_grid(LevelControl& controller, int across, int down, int size);

// The move finder over the snapshot: hints at every move of the first base cell, in scan order,
// that has one, stores the count in `available_matches`, and brings the no-moves banner when
// there is none.
void hintcheck(Game& game, int across, int down);

// Whether the board as it stands offers a move, shown nowhere; takes a fresh snapshot.
bool move_exists(LevelControl& controller);

}  // namespace bonbonia
