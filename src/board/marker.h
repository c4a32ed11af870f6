#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `marker`: a swap marker: while any exists, no block runs its falling steps.
class Marker : public GameEntity {
 public:
  Marker() : GameEntity(kind_marker) {}
  void on_create() override;
};

// Removes every swap marker.
void remove_markers(Game& game);

}  // namespace bonbonia
