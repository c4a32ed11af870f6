#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `plus50`: the faint "+50" left for 20 frames where a block was removed.
class Plus50 : public GameEntity {
 public:
  Plus50() : GameEntity(kind_plus50) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;

  enum Timer { gone = 0 };
};

}  // namespace bonbonia
