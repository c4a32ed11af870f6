#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// Which set the block editor paints colours as: plain, horizontal or vertical line specials.
class debug_h_v_n_set : public GameEntity {
 public:
  debug_h_v_n_set() : GameEntity(kind_debug_h_v_n_set) {}

  void on_create() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
