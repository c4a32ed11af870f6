#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// Skips to the next level in memory, in developer mode.
class debug_skip_level : public GameEntity {
 public:
  debug_skip_level() : GameEntity(kind_debug_skip_level) {}

  void on_create() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
