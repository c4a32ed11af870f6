#pragma once

#include "board/board_geometry.h"
#include "core/game_entity.h"

namespace bonbonia {

// The floor marker below one column: the lowest block rests on it.
class block_bottom : public GameEntity {
 public:
  block_bottom() : GameEntity(kind_block_bottom) {}
  void on_create() override { set_box(kCellSize, kCellSize, kCellSize / 2, kCellSize / 2); }
};

}  // namespace bonbonia
