#include "scenes/scene_pictures.h"

#include <array>

#include "board/items_destroyed.h"
#include "core/game.h"
#include "core/sprites.h"
#include "services/particle_bursts.h"

// Written inside the picture sets' namespace, where a name means the set and not the burst
// function of the same name.
namespace bonbonia::sprites {
namespace {

// The splash: the maker's badge over the menu's backdrop.
constexpr std::array kSplashSheets{&room_background, &loader};

// The menu, its settings panel and its bubbles.
constexpr std::array kMenuSheets{
    &room_background,
    &main_header,
    &start_button,
    &number_stars,
    &main_score_total,
    &display_coins,
    &main_help,
    &tweet,
    &facebook,
    &show_achievements,
    &show_high_scores,
    &show_settings,
    &show_settings_select,
    &close_settings,
    &achievements,
    // The game service's screens over it.
    &service_panel,
    &message_end_level_header,
    &end_of_level_button,
    &star_score,
};

// The city map.
constexpr std::array kMapSheets{
    &level_select_background,
    &main_header,
    &back_to_main_menu,
    &last_city,
    &level_next_city,
    &level_button,
    &line_left_right,
    &line_up_down,
    &level_stars,
    &message_box,
    &end_of_level_button,
};

// A level: the board and its bursts, the HUD, the start and end panels, the settings fan and the
// developer tools.
// clang-format off
constexpr std::array kLevelSheets{
    BONBONIA_LEVEL_SHEETS(BONBONIA_SHEET_ADDRESS)
    BONBONIA_SHEET_ADDRESS(settings)
    BONBONIA_DEVELOPER_SHEETS(BONBONIA_SHEET_ADDRESS)
};
// clang-format on

}  // namespace
}  // namespace bonbonia::sprites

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

std::span<const SpriteSheet* const> scene_sprite_sheets(std::string_view scene) {
  if (scene == "menu_room") return sprites::kMenuSheets;
  if (scene == "levelselectroom") return sprites::kMapSheets;
  if (scene == "level1_room") return sprites::kLevelSheets;
  if (scene == "splash_room") return sprites::kSplashSheets;
  return {};
}

bool ScenePictures::before_drawing(const Game& game, Canvas& canvas) {
  if (game.scene_name() == loaded_for_) return false;
  loaded_for_ = game.scene_name();
  const bool board = loaded_for_ == kBoardScene;
  if (!board && still_) still_->forget();
  canvas.start_scene(scene_sprite_sheets(loaded_for_), board && still_);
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
