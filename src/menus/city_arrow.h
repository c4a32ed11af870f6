#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// An arrow of the city map: while active (frame 0) a release moves the map one city on
// (`step` 1, level_next_city) or back (`step` -1, last_city) and builds it again.
class city_arrow : public GameEntity {
 public:
  explicit city_arrow(KindId kind) : GameEntity(kind) {}

  void on_create() override;
  void on_release() override;
};

class level_next_city : public city_arrow {
 public:
  level_next_city() : city_arrow(kind_level_next_city) {}
};

class last_city : public city_arrow {
 public:
  last_city() : city_arrow(kind_last_city) {}
};

}  // namespace bonbonia
