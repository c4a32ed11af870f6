#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// Starts every attempt at a level: the level-start resets, before the board is built.
class room1controller : public GameEntity {
 public:
  room1controller() : GameEntity(kind_room1controller) {}
  void on_create() override;
};

}  // namespace bonbonia
