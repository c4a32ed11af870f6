#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `star_score`: one of the score bar's three star markers: unlit until the bar reaches its mark.
class StarScore : public GameEntity {
 public:
  StarScore() : GameEntity(kind_star_score) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { light = 10, settle = 11 };

  // The bar reached its mark: it lights next frame.
  void light_up() { set_timer(light, 1); }

  static constexpr int kUnlit = 0;
  static constexpr int kLit = 11;
};

}  // namespace bonbonia
