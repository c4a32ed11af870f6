#pragma once

#include "core/game_entity.h"
#include "core/sprites.h"

namespace bonbonia {

// Draws the entity's picture as still drawing (Canvas::still), which stays the same for many
// frames: a window keeps it as one picture.
void draw_still(Entity& entity, Canvas& canvas);

// The scene's painted background, behind everything else.
class Backdrop : public GameEntity {
 public:
  explicit Backdrop(const SpriteSheet& sheet = sprites::room_background, int picture = 0)
      : GameEntity(kind_backdrop), sheet_(sheet), picture_(picture) {}
  void on_create() override;
  void on_draw(Canvas& canvas) override;

 private:
  const SpriteSheet& sheet_;
  int picture_;
};

}  // namespace bonbonia
