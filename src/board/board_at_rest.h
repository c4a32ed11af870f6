#pragma once

namespace bonbonia {

class Game;

// Nothing is left to happen on the board: no clearing effect, no swap waiting for its undo, no
// block moving, every cell of the board holding exactly one block in play, standing on its
// cell. Blocks waiting hidden above their columns do not count.
bool board_at_rest(const Game& game);

}  // namespace bonbonia
