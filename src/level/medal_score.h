#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `medal_score`: the rosette of a new best score for the level: swells once and settles.
class MedalScore : public GameEntity {
 public:
  MedalScore() : GameEntity(kind_medal_score) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;

  enum Timer { swell = 10, settle = 11 };
};

}  // namespace bonbonia
