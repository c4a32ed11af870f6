#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `debug`: the developer mode switch; in developer mode it also draws the overlay of the board's
// state.
class Debug : public GameEntity {
 public:
  Debug() : GameEntity(kind_debug) {}

  void on_create() override;
  void on_release() override;
  void on_right_release() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
