#include "core/scenes.h"

#include "board/Hint_timer.h"
#include "board/item_events_timed.h"
#include "board/level_control.h"
#include "board/swipe.h"
#include "core/backdrop.h"
#include "core/game.h"
#include "core/game_entity.h"
#include "core/kinds.h"
#include "core/room1controller.h"
#include "data/level_settings.h"
#include "data/saved_progress.h"
#include "level/StartLevel.h"
#include "level/level_hud.h"
#include "level/level_rules.h"
#include "scoring/scorebar.h"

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
  if (name == "level1_room") {
    spawn<backdrop>(game, 0, 0);
    spawn<room1controller>(game, 0, 0);
    // The board sits in the middle band of the canvas, with room for the HUD above and below.
    spawn<level_control>(game, 90, 270,
                         LevelHooks{create_start_panel, completion_poll, seconds_countdown});
    // The score bar sits in the goal row under the board; the HUD places it in that row.
    spawn<scorebar>(game, kCanvasWidth / 2, kGoalRowY);
    spawn<swipe>(game, 0, 0);
    spawn<Hint_timer>(game, 0, 0);
    spawn<item_events_timed>(game, 0, 0);
    create_level_hud(game);
  } else {
    // splash_room, menu_room and levelselectroom have no entities yet: until they do, they
    // lead straight on to play, as the menu's Start would.
    start_new_game(game);
    game.goto_scene("level1_room");
  }
}

void start_new_game(Game& game) {
  game.state.reset_for_new_game();
  load_game_settings(game);
}

void intralevel_initialise(Game& game) {
  game.state.reset_for_level_start();
}

}  // namespace bonbonia
