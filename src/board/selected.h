#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A short sparkle that plays once and goes.
class selected : public GameEntity {
 public:
  selected() : GameEntity(kind_selected) {}
  void on_create() override;
  void on_animation_end() override { scene().remove(*this); }
};

}  // namespace bonbonia
