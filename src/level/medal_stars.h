#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `medal_stars`: the line that says the attempt beat the level's best stars; it has no picture.
class MedalStars : public GameEntity {
 public:
  MedalStars() : GameEntity(kind_medal_stars) {}

  void on_create() override { depth = -115; }
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
