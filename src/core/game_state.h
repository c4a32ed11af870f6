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
  int GGS_enabled = 0;  // online game service switch (stored as "highscores")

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

// Calls f(name, field) for every field, by its name, in declaration order; the scenario dump
// and the `set` / `expect` commands use it.
template <typename State, typename F>
void for_each_field(State& s, F&& f) {
  f("level", s.level);
  f("current_level", s.current_level);
  f("level_status", s.level_status);
  f("total_stars_attained", s.total_stars_attained);
  f("coins", s.coins);
  f("game_score", s.game_score);
  f("music_enabled", s.music_enabled);
  f("sound_enabled", s.sound_enabled);
  f("GGS_enabled", s.GGS_enabled);
  f("city_im_viewing", s.city_im_viewing);
  f("max_level", s.max_level);
  f("level_grid", s.level_grid);
  f("across", s.across);
  f("down", s.down);
  f("level_time", s.level_time);
  f("level_moves", s.level_moves);
  f("level_target_score", s.level_target_score);
  f("level_special_shape", s.level_special_shape);
  f("level_max_bomb_blocks", s.level_max_bomb_blocks);
  f("level_max_crates", s.level_max_crates);
  f("level_start_bombs", s.level_start_bombs);
  f("level_magic_blocks", s.level_magic_blocks);
  f("level_blocks_to_match", s.level_blocks_to_match);
  f("level_blocks_match_it", s.level_blocks_match_it);
  f("level_score", s.level_score);
  f("moves", s.moves);
  f("pre_moves", s.pre_moves);
  f("level_complete", s.level_complete);
  f("at_end_of_level", s.at_end_of_level);
  f("game_started", s.game_started);
  f("level_blocks_matched", s.level_blocks_matched);
  f("level_collected_magic_blocks", s.level_collected_magic_blocks);
  f("level_magic_blocks_dropped", s.level_magic_blocks_dropped);
  f("level_bomb_blocks_dropped", s.level_bomb_blocks_dropped);
  f("bomb_exploded", s.bomb_exploded);
  f("score_bar_moving", s.score_bar_moving);
  f("i_just_scored_some_points", s.i_just_scored_some_points);
  f("available_matches", s.available_matches);
  f("setup", s.setup);
  f("block_gamestart_drawn_and_ready_to_flip", s.block_gamestart_drawn_and_ready_to_flip);
  f("moving", s.moving);
  f("in_processes_of_tiles_moving_or_swapping", s.in_processes_of_tiles_moving_or_swapping);
  f("ready_to_clear_blocks", s.ready_to_clear_blocks);
  f("special_block_in_process_of_triggering", s.special_block_in_process_of_triggering);
  f("block_item_destruction", s.block_item_destruction);
  f("item_min", s.item_min);
  f("item_max", s.item_max);
  f("mygrid_ids", s.mygrid_ids);
  f("mygrid_image_index", s.mygrid_image_index);
  f("block_user_input", s.block_user_input);
  f("clicked", s.clicked);
  f("last_clicked_id", s.last_clicked_id);
  f("from", s.from);
  f("to", s.to);
  f("from_x", s.from_x);
  f("from_y", s.from_y);
  f("to_x", s.to_x);
  f("to_y", s.to_y);
  f("my_direction", s.my_direction);
  f("turnplayed", s.turnplayed);
  f("ready_to_swap_back", s.ready_to_swap_back);
  f("invalid_box_swiped", s.invalid_box_swiped);
  f("last_x_clicked", s.last_x_clicked);
  f("last_y_clicked", s.last_y_clicked);
  f("current_tune", s.current_tune);
  f("bannerId", s.bannerId);
  f("myFont", s.myFont);
  f("myFont2", s.myFont2);
  f("myFont4", s.myFont4);
  f("debugmode", s.debugmode);
  f("debug_items_enabled", s.debug_items_enabled);
  f("debug_items_set", s.debug_items_set);
  f("debug_items_next", s.debug_items_next);
  f("debug_items_next_special", s.debug_items_next_special);
  f("debug_last_flash", s.debug_last_flash);
  f("tmper", s.tmper);
}

}  // namespace bonbonia
