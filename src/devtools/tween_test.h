#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `tweentest`: a test of two bursts; it stays outside developer mode too.
class TweenTest : public GameEntity {
 public:
  TweenTest() : GameEntity(kind_tween_test) {}

  void on_create() override;
  void on_release() override;
  void on_right_release() override;
};

}  // namespace bonbonia
