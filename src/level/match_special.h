#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `match_special`: where the cherry goal stands in the goal row: one frame after its creation it
// shows itself and the cherry icon when the level asks for cherries.
class MatchSpecial : public GameEntity {
 public:
  MatchSpecial() : GameEntity(kind_match_special) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { show_goal = 0 };
};

}  // namespace bonbonia
