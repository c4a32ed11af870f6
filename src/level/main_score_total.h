#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `main_score_total`: the overall score (the best scores of all levels together) under a "SCORE"
// heading, wherever a scene places it.
class MainScoreTotal : public GameEntity {
 public:
  MainScoreTotal() : GameEntity(kind_main_score_total) {}

  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
