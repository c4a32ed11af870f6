/*
 * Preloads a scene's picture sheets once, when the scene name differs from the one last prepared
 * for.
 */
#include "core/scene_pictures.h"

#include "core/game.h"
#include "core/sprites.h"

namespace bonbonia {

bool ScenePictures::before_drawing(const Game& game, Canvas& canvas) {
  if (game.scene_name() == loaded_for_) return false;
  loaded_for_ = game.scene_name();
  canvas.preload(scene_sprite_sheets(loaded_for_));
  return true;
}

}  // namespace bonbonia
