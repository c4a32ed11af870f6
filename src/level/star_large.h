#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `star_large`: one of the end panel's three large stars: grey until lit; an animated lighting
// comes to the front, flashes gold, plays the star sound, sparkles and bounces.
class StarLarge : public GameEntity {
 public:
  StarLarge() : GameEntity(kind_star_large) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { light = 0, shine = 10, settle = 11 };

  // Lights next frame.
  void light_up() { set_timer(light, 1); }

  static constexpr int kUnlit = 0;
  static constexpr int kLit = 1;
  static constexpr int kShining = 11;
};

}  // namespace bonbonia
