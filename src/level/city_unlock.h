#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `cityunlock`: the badge that says a new city is open, pulsing for as long as it is shown.
class CityUnlock : public GameEntity {
 public:
  CityUnlock() : GameEntity(kind_city_unlock) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { grow = 0, shrink_back = 1 };
};

}  // namespace bonbonia
