#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `debug_h_v_n_set`: which set the block editor paints colours as: plain, horizontal or vertical
// line specials.
class DebugHVNSet : public GameEntity {
 public:
  DebugHVNSet() : GameEntity(kind_debug_h_v_n_set) {}

  void on_create() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
