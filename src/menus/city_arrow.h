#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// An arrow of the city map: while active (frame 0) a release moves the map one city on
// (`step` 1, level_next_city) or back (`step` -1, last_city) and builds it again.
class CityArrow : public GameEntity {
 public:
  explicit CityArrow(KindId kind) : GameEntity(kind) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_release() override;
};

// `level_next_city`: the arrow to the next city.
class LevelNextCity : public CityArrow {
 public:
  LevelNextCity() : CityArrow(kind_level_next_city) {}
};

// `last_city`: the arrow to the city before.
class LastCity : public CityArrow {
 public:
  LastCity() : CityArrow(kind_last_city) {}
};

}  // namespace bonbonia
