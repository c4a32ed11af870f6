#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `debug_skip_level`: skips to the next level in memory, in developer mode.
class DebugSkipLevel : public GameEntity {
 public:
  DebugSkipLevel() : GameEntity(kind_debug_skip_level) {}

  void on_create() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
