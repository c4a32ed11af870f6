#include "core/scene_pictures.h"

#include "core/game.h"
#include "core/sprites.h"

namespace bonbonia {
namespace {

// The one scene whose still drawing, a backdrop and the board's cells, is worth a layer picture;
// elsewhere it is a single backdrop, drawn as cheaply as the picture would be copied.
constexpr std::string_view kLayered = "level1_room";

// The launch always goes on to the menu. From the menu on, the next scene is the player's choice
// and the likely ones draw large pictures, so nothing is read before it starts.
constexpr std::string_view kFirst = "splash_room";
constexpr std::string_view kAfterFirst = "menu_room";

}  // namespace

bool ScenePictures::before_drawing(const Game& game, Canvas& canvas) {
  if (game.scene_name() == loaded_for_) return false;
  loaded_for_ = game.scene_name();
  const bool layered = loaded_for_ == kLayered;
  if (!layered && still_) still_->forget();
  canvas.start_scene(scene_sprite_sheets(loaded_for_), layered);
  return true;
}

void ScenePictures::read_ahead(Canvas& canvas) const {
  if (loaded_for_ == kFirst) canvas.read_ahead(scene_sprite_sheets(kAfterFirst));
}

}  // namespace bonbonia
