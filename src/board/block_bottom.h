#pragma once

#include "board/board_geometry.h"
#include "core/game_entity.h"

namespace bonbonia {

// `block_bottom`: the floor marker below one column: the lowest block rests on it.
class BlockBottom : public GameEntity {
 public:
  BlockBottom() : GameEntity(kind_block_bottom) {}
  void on_create() override { set_box(kCellSize, kCellSize, kCellSize / 2, kCellSize / 2); }
};

}  // namespace bonbonia
