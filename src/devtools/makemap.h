#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The board painter: gives the board's blocks the colours 1 to 6 in turn, row by row.
class makemap : public GameEntity {
 public:
  makemap() : GameEntity(kind_makemap) {}

  void on_create() override;
  void on_release() override;
};

}  // namespace bonbonia
