#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `room1controller`: starts every attempt at a level: the level-start resets, before the board is
// built.
class Room1Controller : public GameEntity {
 public:
  Room1Controller() : GameEntity(kind_room1_controller) {}
  void on_create() override;
};

}  // namespace bonbonia
