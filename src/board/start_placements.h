#pragma once

namespace bonbonia {

class Game;

// What the start button places on the board, in this order: the level's fixed crate pattern,
// then with equal chance one random bomb or one random crate.
void level_start_boxtag_placement(Game& game, int level);
void box_in_corners(Game& game, double x0, double y0);
void box_stripe(Game& game, double x0, double y0);
void box_stripe_down(Game& game, double x0, double y0);
void pick_a_bomb_block_start(Game& game);
void pick_a_crate_block_start(Game& game);
// A level that teaches bombs starts with them: `count` plain blocks of the board become bombs,
// within the level's bomb allowance.
void place_start_bombs(Game& game, int count);

}  // namespace bonbonia
