#pragma once

#include <vector>

#include "board/board_grid.h"
#include "core/game_entity.h"
#include "engine/reused_storage.h"

namespace bonbonia {

// `nomatches`: the no-moves banner: slides in, fades the board out, reshuffles it until no line
// stands, fades it back in and slides out. Board input is refused from its creation until the board
// is dealt an arrangement without a line.
class NoMatches : public GameEntity {
 public:
  NoMatches() : GameEntity(kind_no_matches) {}

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { slide_out = 0, gone = 1, shuffle = 5, fade_board_out = 10 };

  // What the reshuffle's test starts: the banner leaves, or deals again next frame.
  void slide_out_in(int frames) { set_timer(slide_out, frames); }
  void deal_again() { set_timer(shuffle, 1); }

  ReusedVector<int> mylist_ids;          // blocks dealt by the shuffle
  ReusedVector<int> mylist_image_index;  // their pictures, in the order collected
  bool dealt = false;                    // an arrangement waits for the level controller's test
  int deals = 0;                         // arrangements tried and found unplayable
  BoardGrid grid;                        // the board as the last collection saw it

 private:
  void slide_to(double to_x);
};

// Starts every block's fade: "out" from opaque, "in" from transparent.
void fade_all_blocks(Game& game, bool out);

}  // namespace bonbonia
