#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/outcome.h"

namespace bonbonia {

class Game;
class Items;

// What a board token makes of a block: its picture, block_image, block_special and the flags
// that go with that kind.
struct Paint {
  int picture = 0;
  int block_image = 0;
  int block_special = 0;
  int bomb_block = -1;
  int boxtag = 0;
  int dropper_block = 0;
  int unswappable_block = 0;
};

// The paint of a token: 1..6 plain, h1..h6 / v1..v6 line specials, m multiball, n nine-block,
// c cherry, b1 / b2 / b5 bomb (count 10), x1..x6 crate over that colour. Nullopt for any other
// token ("." included: it leaves a block as it is).
std::optional<Paint> paint_for(std::string_view token);

// Gives the block the whole kind: a plain paint clears what a special kind left behind.
void apply(Items& block, const Paint& paint);

// Repaints the level's blocks where they stand, one row of tokens per board row, top row first.
// No block is made or removed; an error names the first row, token or cell that does not fit.
Outcome paint_board(Game& game, const std::vector<std::string>& rows);

}  // namespace bonbonia
