#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `lineleftright`: a stretch of the map's path to the next button on the right.
class LineLeftRight : public GameEntity {
 public:
  LineLeftRight() : GameEntity(kind_line_left_right) {}
  void on_create() override;
};

}  // namespace bonbonia
