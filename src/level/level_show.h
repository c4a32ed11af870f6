#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The level number on the "LEVEL" header, centred where a scene places it.
class level_show : public GameEntity {
 public:
  level_show() : GameEntity(kind_level_show) {}

  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
