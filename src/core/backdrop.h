#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The scene's painted background, behind everything else.
class backdrop : public GameEntity {
 public:
  backdrop() : GameEntity(kind_backdrop) {}
  void on_create() override;
};

}  // namespace bonbonia
