#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `selected`: a short sparkle that plays once and goes.
class Selected : public GameEntity {
 public:
  Selected() : GameEntity(kind_selected) {}
  void on_create() override;
  void on_animation_end() override { scene().remove(*this); }
};

}  // namespace bonbonia
