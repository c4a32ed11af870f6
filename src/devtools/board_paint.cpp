/*
 * Repaints the blocks of a running level from rows of text tokens. paint_board checks the shape of
 * the input against the board, turns each token into a Paint through paint_for and writes it with
 * apply to the block found at that cell's position. Cells are painted as they are read, so when an
 * error stops the walk the cells before it are already repainted.
 */
#include "devtools/board_paint.h"

#include "board/items.h"
#include "board/level_control.h"
#include "core/game.h"
#include "core/kinds.h"
#include "devtools/script_words.h"

namespace bonbonia {
namespace {

// The digit after a token's letter, or the whole token: a colour 1..6.
bool colour_of(std::string_view digits, int& colour) {
  return script_number(digits, colour) && is_colour(colour);
}

// The bomb pictures there are, by colour; 0 where no bomb of that colour exists.
int bomb_picture(int colour) {
  // paint_for takes the 0 as a refusal, so "b3", "b4" and "b6" are bad tokens although their
  // colours are valid.
  switch (colour) {
    case 1:
      return picture::bomb_of_colour_1;
    case 2:
      return picture::bomb_of_colour_2;
    case 5:
      return picture::bomb_of_colour_5;
    default:
      return 0;
  }
}

}  // namespace

std::optional<Paint> paint_for(std::string_view token) {
  int k = 0;
  if (token == "m") return Paint{picture::multiball, picture::multiball, special::multiball};
  if (token == "n") return Paint{picture::nine_block, picture::nine_block, special::nine_block};
  if (token == "c") {
    // The values follow the field order of Paint: bomb_block -1, boxtag 0, dropper_block 1,
    // unswappable_block 0.
    return Paint{picture::magic_cherry, picture::magic_cherry, special::none, -1, 0, 1, 0};
  }
  if (colour_of(token, k)) return Paint{k, k};
  // The length test has to come first, because substr(1) throws on an empty token. From here the
  // token is one letter and a colour: "h3" gives k = 3.
  if (token.size() < 2 || !colour_of(token.substr(1), k)) return std::nullopt;
  switch (token[0]) {
    case 'h':
      return Paint{picture::across_offset + k, k, special::across};
    case 'v':
      return Paint{picture::down_offset + k, k, special::down};
    case 'x':
      // The picture stays the plain colour; the crate is boxtag 1 on top of it.
      return Paint{k, k, 0, -1, 1};
    case 'b':
      if (bomb_picture(k) == 0) return std::nullopt;
      return Paint{bomb_picture(k), k, 0, 10, 0, 0, 1};
    default:
      return std::nullopt;
  }
}

// Every field of Paint is written, defaults included: a plain "3" over a bomb puts bomb_block back
// to -1 and unswappable_block to 0.
void apply(Items& block, const Paint& paint) {
  block.set_picture(paint.picture);
  block.block_image = paint.block_image;
  block.block_special = paint.block_special;
  block.bomb_block = paint.bomb_block;
  block.boxtag = paint.boxtag;
  block.dropper_block = paint.dropper_block;
  block.unswappable_block = paint.unswappable_block;
}

Outcome paint_board(Game& game, const std::vector<std::string>& rows) {
  const LevelControl* board = board_controller(game);
  if (!board) return Outcome::error("board needs the level scene");
  const GameState& s = game.state;
  if (static_cast<int>(rows.size()) != s.down) {
    return Outcome::error("board needs " + std::to_string(s.down) + " rows");
  }
  // A row's token count is checked just before its own cells are painted. Row and column numbers
  // in the errors count from 0.
  for (int r = 0; r < s.down; ++r) {
    const std::vector<std::string> tokens = script_words(rows[r]);
    if (static_cast<int>(tokens.size()) != s.across) {
      return Outcome::error("board row " + std::to_string(r) + " needs " +
                            std::to_string(s.across) + " tokens");
    }
    for (int c = 0; c < s.across; ++c) {
      // Skipped before the block lookup, so "." also fits a cell that holds no block.
      if (tokens[c] == ".") continue;
      const std::optional<Paint> paint = paint_for(tokens[c]);
      if (!paint) return Outcome::error("bad board token " + tokens[c]);
      // The block is looked up by the cell's board position, so one must lie at that point when
      // the command runs.
      Entity* e = game.scene().at_point(kind_items, board->cell_x(c), board->cell_y(r));
      if (!e) {
        return Outcome::error("no block in cell " + std::to_string(c) + " " + std::to_string(r));
      }
      apply(static_cast<Items&>(*e), *paint);
    }
  }
  return Outcome::ok();
}

}  // namespace bonbonia
