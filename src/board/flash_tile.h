#pragma once

namespace bonbonia {

class Game;

// Starts the hint flash of the block in cell (c, r) of the last board snapshot and records the
// pattern number for the debug overlay. A cell off the board is ignored.
void flash_tile(Game& game, int c, int r, int pattern);

}  // namespace bonbonia
