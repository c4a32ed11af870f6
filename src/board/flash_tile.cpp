#include "board/flash_tile.h"

#include "board/items.h"

namespace bonbonia {

void flash_tile(Game& game, int c, int r, int pattern) {
  GameState& s = game.state;
  if (c < 0 || r < 0 || c >= static_cast<int>(s.mygrid_ids.size())) return;
  if (r >= static_cast<int>(s.mygrid_ids[c].size())) return;
  s.debug_last_flash = pattern;
  // A random start keeps several hinted blocks from pulsing in step.
  if (auto* block = game.scene().find_as<Items>(s.mygrid_ids[c][r])) {
    block->flash_hint_in(game.random().range(1, 4));
  }
}

}  // namespace bonbonia
