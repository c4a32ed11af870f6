#pragma once

namespace bonbonia {

class Game;
class Items;

// A bonus pop-up of the code at the centre of the scene, and its points.
void award_bonus(Game& game, int code, int points);

// The block's fire timer: a line special clears its row or column, a nine-block the square around
// it. Any other block, or a special that has fired, does nothing.
void fire_special(Items& block);

// The block's hit-burst timer: the burst where a special's clear hit the block.
void show_special_hit(Items& block);

// A magic cherry reached the floor or a blast: it counts, bursts, and goes 25 frames later.
void collect_cherry(Items& cherry);

// The block's removal, as the specials see it: a tile a blast lit over it goes out, wherever
// the block has fallen since; and a chained special that goes before it fires would hold the
// clearing queue for good, so once no special is left to fire, the queue is released.
void leave_specials(Items& block);

}  // namespace bonbonia
