#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/reused_storage.h"

namespace bonbonia {

// Highest level number a level-indexed array holds (the city map reads up to level 156).
inline constexpr int kLevelSlots = 157;

// The most coins or points kept. A sum stops here instead of running over, and the saved
// progress reads back any amount up to it, so what is saved is always read as saved.
inline constexpr int kMostAmount = std::numeric_limits<int>::max();

// amount + more, kept within 0..kMostAmount.
int add_amount(int amount, int more);

// Every value that more than one entity or scene uses. Owned by the Game; survives scene
// changes. Flags hold 0 or 1; entity references hold ids (-4, and for `clicked` also 0, = none).
struct GameState {
  // Saved progress and settings.
  int level = 0;                                // highest unlocked level
  int current_level = 0;                        // level being (or about to be) played
  std::array<int, kLevelSlots> level_status{};  // stars per level, 0 never loaded
  int total_stars_attained = 0;                 // sum of level_status 1..99
  int coins = 0;                                // coin balance
  int game_score = 0;                           // sum of best scores
  int music_enabled = 0;                        // music switch
  int sound_enabled = 0;                        // sound switch
  int GGS_enabled = 0;          // online game service switch (stored as "highscores")
  int tap_to_swap = 1;          // a tap picks a sweet up and a tap on a neighbour swaps them
  int pause_on_focus_loss = 1;  // a level pauses when the desktop window loses the focus

  // Map view.
  int city_im_viewing = 0;  // city on the map, 0 = not chosen
  int max_level = 0;        // first level that cannot be played

  // Level definition.
  std::string level_grid;         // "7x8"
  int across = 7;                 // board columns
  int down = 8;                   // board rows
  int level_time = -1;            // seconds left, -1 no limit
  int level_moves = -1;           // moves allowed, -1 no limit
  int level_target_score = -1;    // score to pass, -1 no goal
  int level_special_shape = 0;    // 1..3 cut shapes, else full rectangle
  int level_max_bomb_blocks = 0;  // most bombs, -1 none
  int level_max_crates = -1;      // most crates, -1 none
  int level_start_bombs = -1;     // bombs Start always places, -1 the even chance of one
  int level_magic_blocks = -1;    // cherries to collect, -1 none
  std::array<int, 7> level_blocks_to_match{-1, -1, -1, -1, -1, -1, -1};  // [1..6], -1 no goal
  int level_blocks_match_it = 0;  // the level has colour goals

  // Level run.
  int level_score = 0;                        // points this level
  int moves = 0;                              // moves used
  int pre_moves = 0;                          // moves including the swap under way
  int level_complete = 0;                     // the level has been decided
  int at_end_of_level = 0;                    // a start or end panel is up
  int game_started = 0;                       // the level clock runs
  std::array<int, 7> level_blocks_matched{};  // [1..6] matches per colour
  int level_collected_magic_blocks = 0;       // cherries brought down
  int level_magic_blocks_dropped = 0;         // cherries dropped by spawners
  int level_bomb_blocks_dropped = 0;          // bombs dropped by spawners
  int bomb_exploded = 0;                      // a bomb went off
  int score_bar_moving = 0;                   // the score bar animates
  int i_just_scored_some_points = 0;          // pop-ups since the board last settled
  int available_matches = 0;                  // hits of the last idle-hint check

  // Board flags and data.
  int setup = 0;                                     // the board is built and settled
  int block_gamestart_drawn_and_ready_to_flip = 0;   // start blocks became blocks
  double moving = 0;                                 // speed of a falling block, 0 none
  int in_processes_of_tiles_moving_or_swapping = 0;  // a swap is under way
  std::vector<int> ready_to_clear_blocks;            // clearing queue of block ids
  int special_block_in_process_of_triggering = 0;    // a swapped line special resolves
  int block_item_destruction = 0;                    // a special clearing runs
  int item_min = 0;                                  // colours run item_min+1 ..
  int item_max = 0;                                  // .. item_max+1
  // The move finder's snapshot, made again at every search.
  ReusedVector<ReusedVector<int>> mygrid_ids;          // [c][r] block id or -1
  ReusedVector<ReusedVector<int>> mygrid_image_index;  // [c][r] picture + 1 or -1

  // Input and swap.
  int block_user_input = 0;  // a swipe is being resolved
  int clicked = -4;          // pressed block, -4 or 0 none
  int last_clicked_id = 0;   // block the last swipe started from
  int from = -4;             // swiped block of the swap under way
  int to = -4;               // its neighbour
  double from_x = 0;         // positions when the swap began
  double from_y = 0;
  double to_x = 0;
  double to_y = 0;
  std::string my_direction;    // "up", "down", "left", "right", "back" or ""
  int turnplayed = 0;          // a swap waits for its match check
  int ready_to_swap_back = 0;  // undo the swap unless it made a line
  int invalid_box_swiped = 0;  // the next release is ignored
  double last_x_clicked = 0;   // where a special made by a match goes
  double last_y_clicked = 0;

  // Services and presentation.
  int current_tune = 0;  // music track 0..3
  std::string bannerId;  // banner advert unit
  int myFont = 0;        // bitmap fonts (indices into the font table)
  int myFont2 = 0;
  int myFont4 = 0;

  // Developer tools.
  int debugmode = 0;                  // developer mode
  int debug_items_enabled = 0;        // block editor mode 0..2
  int debug_items_set = 0;            // painted set in mode 1
  int debug_items_next = 1;           // picture painted in mode 1
  int debug_items_next_special = 19;  // kind painted in mode 2
  int debug_last_flash = -1;          // pattern of the last hint
  std::string tmper;                  // last swipe direction

  bool nothing_held() const { return clicked == -4 || clicked == 0; }

  // The launch values set by the start-up sequence before anything is loaded.
  void set_launch_values();
  // The fields `start_new_game` resets (before it reloads the settings).
  void reset_for_new_game();
  // The fields `intralevel_initialise` resets.
  void reset_for_level_start();
  // The fields the level controller resets when it is created.
  void reset_for_board();
};

// Calls f(name, field) for every field, by its name, in declaration order; the scenario dump,
// the `set` / `expect` commands and the replays' state hash use it. Every field of the struct is
// listed here: tests/core/game_state_test.cpp fails on one left out or out of order.
template <typename State, typename F>
void for_each_field(State& s, F&& f) {
#define BONBONIA_STATE_FIELD(field) f(#field, s.field)
  BONBONIA_STATE_FIELD(level);
  BONBONIA_STATE_FIELD(current_level);
  BONBONIA_STATE_FIELD(level_status);
  BONBONIA_STATE_FIELD(total_stars_attained);
  BONBONIA_STATE_FIELD(coins);
  BONBONIA_STATE_FIELD(game_score);
  BONBONIA_STATE_FIELD(music_enabled);
  BONBONIA_STATE_FIELD(sound_enabled);
  BONBONIA_STATE_FIELD(GGS_enabled);
  BONBONIA_STATE_FIELD(tap_to_swap);
  BONBONIA_STATE_FIELD(pause_on_focus_loss);
  BONBONIA_STATE_FIELD(city_im_viewing);
  BONBONIA_STATE_FIELD(max_level);
  BONBONIA_STATE_FIELD(level_grid);
  BONBONIA_STATE_FIELD(across);
  BONBONIA_STATE_FIELD(down);
  BONBONIA_STATE_FIELD(level_time);
  BONBONIA_STATE_FIELD(level_moves);
  BONBONIA_STATE_FIELD(level_target_score);
  BONBONIA_STATE_FIELD(level_special_shape);
  BONBONIA_STATE_FIELD(level_max_bomb_blocks);
  BONBONIA_STATE_FIELD(level_max_crates);
  BONBONIA_STATE_FIELD(level_start_bombs);
  BONBONIA_STATE_FIELD(level_magic_blocks);
  BONBONIA_STATE_FIELD(level_blocks_to_match);
  BONBONIA_STATE_FIELD(level_blocks_match_it);
  BONBONIA_STATE_FIELD(level_score);
  BONBONIA_STATE_FIELD(moves);
  BONBONIA_STATE_FIELD(pre_moves);
  BONBONIA_STATE_FIELD(level_complete);
  BONBONIA_STATE_FIELD(at_end_of_level);
  BONBONIA_STATE_FIELD(game_started);
  BONBONIA_STATE_FIELD(level_blocks_matched);
  BONBONIA_STATE_FIELD(level_collected_magic_blocks);
  BONBONIA_STATE_FIELD(level_magic_blocks_dropped);
  BONBONIA_STATE_FIELD(level_bomb_blocks_dropped);
  BONBONIA_STATE_FIELD(bomb_exploded);
  BONBONIA_STATE_FIELD(score_bar_moving);
  BONBONIA_STATE_FIELD(i_just_scored_some_points);
  BONBONIA_STATE_FIELD(available_matches);
  BONBONIA_STATE_FIELD(setup);
  BONBONIA_STATE_FIELD(block_gamestart_drawn_and_ready_to_flip);
  BONBONIA_STATE_FIELD(moving);
  BONBONIA_STATE_FIELD(in_processes_of_tiles_moving_or_swapping);
  BONBONIA_STATE_FIELD(ready_to_clear_blocks);
  BONBONIA_STATE_FIELD(special_block_in_process_of_triggering);
  BONBONIA_STATE_FIELD(block_item_destruction);
  BONBONIA_STATE_FIELD(item_min);
  BONBONIA_STATE_FIELD(item_max);
  BONBONIA_STATE_FIELD(mygrid_ids);
  BONBONIA_STATE_FIELD(mygrid_image_index);
  BONBONIA_STATE_FIELD(block_user_input);
  BONBONIA_STATE_FIELD(clicked);
  BONBONIA_STATE_FIELD(last_clicked_id);
  BONBONIA_STATE_FIELD(from);
  BONBONIA_STATE_FIELD(to);
  BONBONIA_STATE_FIELD(from_x);
  BONBONIA_STATE_FIELD(from_y);
  BONBONIA_STATE_FIELD(to_x);
  BONBONIA_STATE_FIELD(to_y);
  BONBONIA_STATE_FIELD(my_direction);
  BONBONIA_STATE_FIELD(turnplayed);
  BONBONIA_STATE_FIELD(ready_to_swap_back);
  BONBONIA_STATE_FIELD(invalid_box_swiped);
  BONBONIA_STATE_FIELD(last_x_clicked);
  BONBONIA_STATE_FIELD(last_y_clicked);
  BONBONIA_STATE_FIELD(current_tune);
  BONBONIA_STATE_FIELD(bannerId);
  BONBONIA_STATE_FIELD(myFont);
  BONBONIA_STATE_FIELD(myFont2);
  BONBONIA_STATE_FIELD(myFont4);
  BONBONIA_STATE_FIELD(debugmode);
  BONBONIA_STATE_FIELD(debug_items_enabled);
  BONBONIA_STATE_FIELD(debug_items_set);
  BONBONIA_STATE_FIELD(debug_items_next);
  BONBONIA_STATE_FIELD(debug_items_next_special);
  BONBONIA_STATE_FIELD(debug_last_flash);
  BONBONIA_STATE_FIELD(tmper);
#undef BONBONIA_STATE_FIELD
}

}  // namespace bonbonia
