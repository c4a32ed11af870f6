#include "core/scenes.h"

#include "core/game.h"
#include "core/kinds.h"
#include "data/level_settings.h"
#include "data/saved_progress.h"

namespace bonbonia {

void launch(Game& game) {
  game.state.set_launch_values();
  load_gamelevel_info(game);
  game.state.setup = 0;
  game.state.level_score = 0;
  game.state.level = 1;
  game.state.item_max = 5;
  game.state.item_min = 0;
  load_game_settings(game);
  select_level_setup(game);
  // Each run starts from the shipped level file.
  remove_level_file_copy(game.storage);
  if (game.config().first_scene == "level1_room") start_new_game(game);
  game.goto_scene(game.config().first_scene);
}

void build_named_scene(Game& game, const std::string& name) {
  (void)game;
  (void)name;
}

void start_new_game(Game& game) {
  game.state.reset_for_new_game();
  load_game_settings(game);
}

void intralevel_initialise(Game& game) { game.state.reset_for_level_start(); }

}  // namespace bonbonia
