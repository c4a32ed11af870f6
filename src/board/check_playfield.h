#pragma once

namespace bonbonia {

class level_control;

// The line search: adds each line's length to `matched` of its blocks and returns the number
// of lines. When a player's swap has just arrived and made none, it starts the undo.
int check_playfield(level_control& controller, int across, int down, int size);

}  // namespace bonbonia
