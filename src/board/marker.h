#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A swap marker: while any exists, no block runs its falling steps.
class marker : public GameEntity {
 public:
  marker() : GameEntity(kind_marker) {}
  void on_create() override;
};

// Removes every swap marker.
void remove_markers(Game& game);

}  // namespace bonbonia
