#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A stretch of the map's path to the next button on the right.
class lineleftright : public GameEntity {
 public:
  lineleftright() : GameEntity(kind_lineleftright) {}
  void on_create() override;
};

}  // namespace bonbonia
