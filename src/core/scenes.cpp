#include "core/scenes.h"

#include "core/game.h"
#include "core/kinds.h"

namespace bonbonia {

void launch(Game& game) {
  game.state.set_launch_values();
  game.state.setup = 0;
  game.state.level_score = 0;
  game.state.level = 1;
  game.state.item_max = 5;
  game.state.item_min = 0;
  game.state.current_level = game.state.level;
  if (game.config().first_scene == "level1_room") start_new_game(game);
  game.goto_scene(game.config().first_scene);
}

void build_named_scene(Game& game, const std::string& name) {
  (void)game;
  (void)name;
}

void start_new_game(Game& game) { game.state.reset_for_new_game(); }

void intralevel_initialise(Game& game) { game.state.reset_for_level_start(); }

}  // namespace bonbonia
