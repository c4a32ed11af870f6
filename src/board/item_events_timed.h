#pragma once

#include "board/board_grid.h"
#include "core/game_entity.h"

namespace bonbonia {

// `item_events_timed`: what follows a special combination, on timers: two random blocks become
// multiballs (timer 0) or line specials (timer 4), and two multiballs swapped clear the whole board
// and let it fill again (timers 1 and 2). One per level scene.
class ItemEventsTimed : public GameEntity {
 public:
  ItemEventsTimed() : GameEntity(kind_item_events_timed) {}

  void on_create() override;
  void on_timer(int timer) override;

 private:
  void convert_random_blocks(int timer);
  void clear_board();
  void wait_for_empty_board();

  BoardGrid grid_;  // the cells the board clear walks
};

}  // namespace bonbonia
