#include "scenes/scene_pictures.h"

#include "board/items_destroyed.h"
#include "core/game.h"
#include "core/sprites.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

// The board's scene is the one whose still drawing, a backdrop and the board's cells, is worth a
// layer picture; elsewhere it is a single backdrop, drawn as cheaply as the picture would be
// copied.
constexpr std::string_view kBoardScene = "level1_room";

// The launch always goes on to the menu. From the menu on, the next scene is the player's choice
// and the likely ones draw large pictures, so nothing is read before it starts.
constexpr std::string_view kFirst = "splash_room";
constexpr std::string_view kAfterFirst = "menu_room";

}  // namespace

bool ScenePictures::before_drawing(const Game& game, Canvas& canvas) {
  if (game.scene_name() == loaded_for_) return false;
  loaded_for_ = game.scene_name();
  const bool board = loaded_for_ == kBoardScene;
  if (!board && still_) still_->forget();
  canvas.start_scene(scene_sprite_sheets(loaded_for_), board);
  if (board) {
    // Every block picture, as the cleared ones shrink away.
    const SpriteDraw block;
    canvas.ready_scales(sprites::match_items, std::span(&block, 1), shrink_scales());
    for (const ParticleKind* kind : particle_kinds()) {
      const ParticleSizes sizes = drawn_sizes(*kind);
      canvas.ready_sizes(*kind->picture, life_looks(*kind), sizes.smallest, sizes.largest);
    }
  }
  return true;
}

void ScenePictures::read_ahead(Canvas& canvas) const {
  if (loaded_for_ == kFirst) canvas.read_ahead(scene_sprite_sheets(kAfterFirst));
}

}  // namespace bonbonia
