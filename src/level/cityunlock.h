#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The badge that says a new city is open, pulsing for as long as it is shown.
class cityunlock : public GameEntity {
 public:
  cityunlock() : GameEntity(kind_cityunlock) {}

  void on_create() override;
  void on_timer(int timer) override;
};

}  // namespace bonbonia
