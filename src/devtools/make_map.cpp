/*
 * A release walks the 8 by 7 grid from the board controller's corner and recolours the items found
 * there in place; without a controller it does nothing.
 */
#include "devtools/make_map.h"

#include "board/board_geometry.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

void MakeMap::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::make_map);
}

void MakeMap::on_release() {
  const LevelControl* board = board_controller(game());
  if (!board) return;
  constexpr int kRows = 8, kColumns = 7;
  int count = 0;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c, ++count) {
      Entity* e = scene().at_point(kind_items, board->x + kCellSize * c, board->y + kCellSize * r);
      // The count moves on over empty cells too: row 1, column 0 has count 7 and gets colour 2.
      if (!e) continue;
      auto& block = static_cast<Items&>(*e);
      block.set_picture(count % kColours + 1);
      block.block_image = count % kColours + 1;
    }
  }
}

}  // namespace bonbonia
