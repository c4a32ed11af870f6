#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `backg`: the background tile of one cell: plain, or rounded on an outer corner of the board.
class Backg : public GameEntity {
 public:
  enum Picture { plain = 0, top_left = 1, top_right = 2, bottom_left = 3, bottom_right = 4 };

  Backg() : GameEntity(kind_backg) {}
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
