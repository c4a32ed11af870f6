#pragma once

namespace bonbonia {

class LevelControl;

// The line search: adds each line's length to `matched` of its blocks and returns the number
// of lines. When a player's swap has just arrived and made none, it starts the undo.
int check_playfield(LevelControl& controller, int across, int down, int size);

}  // namespace bonbonia
