#pragma once

#include "board/board_grid.h"
#include "core/game_entity.h"

namespace bonbonia {

// `item_events_timed`: what follows a special combination, on timers: two random blocks become
// multiballs or line specials, and two multiballs swapped clear the whole board and let it fill
// again. One per level scene.
class ItemEventsTimed : public GameEntity {
 public:
  ItemEventsTimed() : GameEntity(kind_item_events_timed) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer {
    multiballs = 0,     // two random blocks become multiballs
    board_clear = 1,    // every block goes
    refill = 2,         // the board fills again once it is empty
    line_specials = 4,  // two random blocks become line specials
  };

  // What a special combination starts, `frames` from now.
  void make_multiballs_in(int frames) { set_timer(multiballs, frames); }
  void make_line_specials_in(int frames) { set_timer(line_specials, frames); }
  void clear_board_in(int frames) { set_timer(board_clear, frames); }

 private:
  void convert_random_blocks(int timer);
  void clear_board();
  void wait_for_empty_board();

  BoardGrid grid_;  // the cells the board clear walks
};

}  // namespace bonbonia
