#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A bomb going off: plays once, then the level is lost at its next judgement.
class BombExplode : public GameEntity {
 public:
  BombExplode() : GameEntity(kind_bomb_explode) {}

  void on_create() override;
  void on_animation_end() override;
};

}  // namespace bonbonia
