/*
 * Copies the live board into a plain grid of cells, so the bot's code can weigh swaps without
 * touching the game's entities.
 */
#include "devtools/bot_view.h"

#include "board/board_grid.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/game.h"

namespace bonbonia::bot {

View::View(const Game& game, const LevelControl& board) : across_(board.across), down_(board.down) {
  BoardGrid grid;
  grid.build(game.scene(), board.x, board.y, across_, down_);
  cells_.resize(across_ * down_);
  for (int c = 0; c < across_; ++c) {
    for (int r = 0; r < down_; ++r) {
      const Items* b = grid.at(c, r);
      // An empty cell or a hidden block keeps the Cell defaults: not present, colour 0, bomb -1.
      if (!b || b->hidden != 0) continue;
      Cell& cell = at(c, r);
      cell.id = b->id();
      cell.present = true;
      cell.movable = b->boxtag == 0 && b->unswappable_block == 0;
      // Crates and bombs keep their colour and go with a line.
      cell.colour = is_colour(b->block_image) ? b->block_image : 0;
      cell.special = b->block_special;
      cell.bomb = b->bomb_block;
      cell.cherry = b->dropper_block != 0;
      cell.crate = b->boxtag != 0;
    }
  }
}

}  // namespace bonbonia::bot
