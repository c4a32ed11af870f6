#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The level's target score on its plaque.
class TargetScore : public GameEntity {
 public:
  TargetScore() : GameEntity(kind_target_score) {}

  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
