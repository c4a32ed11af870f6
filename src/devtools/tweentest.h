#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A test of two bursts; it stays outside developer mode too.
class tweentest : public GameEntity {
 public:
  tweentest() : GameEntity(kind_tweentest) {}

  void on_create() override;
  void on_release() override;
  void on_right_release() override;
};

}  // namespace bonbonia
