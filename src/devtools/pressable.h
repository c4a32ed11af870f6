#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `pressable`: places the level's crates again by its crate pattern; lit while the board takes no
// swipe.
class Pressable : public GameEntity {
 public:
  Pressable() : GameEntity(kind_pressable) {}

  void on_create() override;
  void on_step() override;
  void on_release() override;
};

}  // namespace bonbonia
