#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `level_show`: the level number on the "LEVEL" header, centred where a scene places it.
class LevelShow : public GameEntity {
 public:
  LevelShow() : GameEntity(kind_level_show) {}

  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
