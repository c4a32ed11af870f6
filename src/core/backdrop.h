#pragma once

#include "core/game_entity.h"
#include "core/sprites.h"

namespace bonbonia {

// The scene's painted background, behind everything else.
class backdrop : public GameEntity {
 public:
  explicit backdrop(const SpriteSheet& sheet = sprites::room_background, int picture = 0)
      : GameEntity(kind_backdrop), sheet_(sheet), picture_(picture) {}
  void on_create() override;

 private:
  const SpriteSheet& sheet_;
  int picture_;
};

}  // namespace bonbonia
