#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The overall score (the best scores of all levels together) under a "SCORE" heading, wherever
// a scene places it.
class main_score_total : public GameEntity {
 public:
  main_score_total() : GameEntity(kind_main_score_total) {}

  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
