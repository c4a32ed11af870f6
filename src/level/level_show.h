#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The level number on the "LEVEL" header, centred across the scene.
class level_show : public GameEntity {
 public:
  level_show() : GameEntity(kind_level_show) {}

  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
