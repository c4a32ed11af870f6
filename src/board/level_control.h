#pragma once

#include <array>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_grid.h"
#include "board/level_hooks.h"
#include "core/game_entity.h"

namespace bonbonia {

class Items;

// `level_control`: the board's owner, one per level scene. Its position is the centre of the
// top-left cell.
class LevelControl : public GameEntity {
 public:
  explicit LevelControl(LevelHooks hooks = {}) : GameEntity(kind_level_control), hooks_(hooks) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas&) override {}
  void report_fields(FieldReport& out) const override;

  enum Timer {
    check = 0,         // the board check
    completion = 2,    // the level's completion poll (a level hook)
    clock = 5,         // a second of the level clock (a level hook)
    clearing = 7,      // the clearing queue
    shuffle_test = 9,  // the test of a reshuffled board
    movement = 10,     // the movement poll
    start_fill = 11,   // the test of the start fill
  };

  // What the board's pieces and the level start on the controller, `frames` from now.
  void check_board_in(int frames) { set_timer(check, frames); }
  void clear_queue_in(int frames) { set_timer(clearing, frames); }
  // No clearing until clear_queue_in is called again.
  void hold_clearing() { set_timer(clearing, 0); }
  void test_shuffle_in(int frames) { set_timer(shuffle_test, frames); }
  void poll_completion_in(int frames) { set_timer(completion, frames); }
  void tick_clock_in(int frames) { set_timer(clock, frames); }
  void stop_clock() { set_timer(clock, 0); }

  // Centre of cell (c, r).
  double cell_x(int c) const { return x + kCellSize * c; }
  double cell_y(int r) const { return y + kCellSize * r; }
  const LevelHooks& hooks() const { return hooks_; }

  // Whether (c, r) is a cell of the board: inside it and not cut away by its shape.
  bool has_cell(int c, int r) const;

  // Builds the cell layer and arms the fill test.
  void create_background_blocks();
  // Marks runs of three or more start blocks; returns how many runs there are.
  int check_gamestart_empty_blocks_for_match(int across, int down, int size);

  int size = 90;    // cell size
  int across = 7;   // board columns
  int down = 8;     // board rows
  int matches = 0;  // result of the last line search
  BoardGrid grid;   // cells as the last line search saw them

 private:
  void place_markers_and_spawners();
  void cut_shape(int shape);
  void lay_cells();
  void fill_test();
  void movement_poll();
  void board_check();
  void mark_matched_blocks();
  void pay_chain_bonus();
  void clear_queue();
  void flip_start_blocks();
  int mark_runs(bool across_rows, int across, int down);
  Items* start_block_at(int c, int r) const;

  LevelHooks hooks_;
  std::vector<char> has_cell_;        // [c * down + r]
  std::vector<EntityId> queue_copy_;  // reused copy of the clearing queue
  std::vector<Items*> start_grid_;    // [c * down + r], refreshed by each fill test
  int grid_down_ = 0;
};

// The level scene's board controller, or null outside the level scene.
LevelControl* board_controller(const Game& game);

// The hooks of the scene's board controller; empty ones outside the level scene.
const LevelHooks& level_hooks(const Game& game);

// What the level above the board answers: whether its start panel, or either of its panels, is
// up. No, outside the level scene.
bool start_panel_up(const Game& game);
bool panel_up(const Game& game);

// 1 when n is even, else 0.
int is_even(int n);

}  // namespace bonbonia
