/*
 * Holds the bulk resets of the shared state record and the bounded sum for its amounts. Each reset
 * assigns a fixed set of fields, partly shared with the others, and leaves the rest as they were,
 * so a value that must not carry over has to be in the reset that runs at that point. None of them
 * touches the stars per level or the swapped pair `from` and `to`.
 */
#include "core/game_state.h"

#include <algorithm>

namespace bonbonia {

int add_amount(int amount, int more) {
  // The sum is made in 64 bits because two ints can leave the int range before the clamp:
  // kMostAmount and 10 give kMostAmount, 3 and -10 give 0.
  return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + more, 0, kMostAmount));
}

void GameState::set_launch_values() {
  level_magic_blocks = -1;
  level_collected_magic_blocks = 0;
  city_im_viewing = 0;
  total_stars_attained = 0;
  coins = 0;
  level_magic_blocks_dropped = 0;
  level_max_bomb_blocks = 0;
  level_bomb_blocks_dropped = 0;
  current_tune = 3;
  debug_last_flash = -1;
  max_level = 76;
  last_clicked_id = 0;
  pre_moves = 0;
  debugmode = 0;
  debug_items_enabled = 0;
  block_item_destruction = 0;
  special_block_in_process_of_triggering = 0;
}

void GameState::reset_for_new_game() {
  GGS_enabled = 0;
  level_special_shape = 0;
  level_max_bomb_blocks = -1;
  level_max_crates = -1;
  level_start_bombs = -1;
  level_blocks_to_match.fill(-1);
  level_score = 0;
  level_complete = 0;
  at_end_of_level = 1;
  game_started = 0;
  level_blocks_matched.fill(0);
  bomb_exploded = 0;
  score_bar_moving = 0;
  i_just_scored_some_points = 0;
  available_matches = 0;
  setup = 0;
  block_gamestart_drawn_and_ready_to_flip = 0;
  in_processes_of_tiles_moving_or_swapping = 0;
  ready_to_clear_blocks = {};
  // With item_max at 5 the colours run 1..6, from item_min + 1 to item_max + 1.
  item_min = 0;
  item_max = 5;
  block_user_input = 0;
  from_x = from_y = to_x = to_y = 0;
  my_direction.clear();
  turnplayed = 0;
  ready_to_swap_back = 0;
  invalid_box_swiped = 0;
  last_x_clicked = last_y_clicked = 0;
  debug_items_set = 0;
  debug_items_next = 1;
  debug_items_next_special = 19;
  tmper = "none";
}

void GameState::reset_for_level_start() {
  level_score = 0;
  level_special_shape = 0;
  level_complete = 0;
  level_collected_magic_blocks = 0;
  level_magic_blocks_dropped = 0;
  level_bomb_blocks_dropped = 0;
  bomb_exploded = 0;
  available_matches = 0;
  setup = 0;
  block_gamestart_drawn_and_ready_to_flip = 0;
  in_processes_of_tiles_moving_or_swapping = 0;
  ready_to_swap_back = 0;
  invalid_box_swiped = 0;
  last_x_clicked = last_y_clicked = 0;
}

void GameState::reset_for_board() {
  // reset_for_level_start leaves the move counts and the colour matches alone; they go back to
  // zero here.
  moves = 0;
  pre_moves = 0;
  moving = 1;
  setup = 0;
  clicked = -4;
  level_blocks_matched.fill(0);
}

}  // namespace bonbonia
