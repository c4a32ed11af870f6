#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// Where the cherry goal stands in the goal row: one frame after its creation it shows itself
// and the cherry icon when the level asks for cherries.
class match_special : public GameEntity {
 public:
  match_special() : GameEntity(kind_match_special) {}

  void on_create() override;
  void on_timer(int timer) override;
};

}  // namespace bonbonia
