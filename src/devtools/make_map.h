#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `makemap`: the board painter: gives the board's blocks the colours 1 to 6 in turn, row by row.
class MakeMap : public GameEntity {
 public:
  MakeMap() : GameEntity(kind_make_map) {}

  void on_create() override;
  void on_release() override;
};

}  // namespace bonbonia
