/*
 * Builds a level's board, then runs it from one-shot timers. on_create lays the markers, tiles and
 * start blocks; the fill test recolours runs until none is left and turns the start blocks into
 * ordinary ones. From there movement_poll watches for the board coming to rest and arms
 * board_check, which looks for lines, scores them and marks their blocks, while clear_queue blanks
 * the blocks queued in the shared game state. That state's setup flag splits play in two: while it
 * is 0 matched blocks are just removed, later they are counted and start their own clearing steps.
 */
#include "board/level_control.h"

#include <algorithm>
#include <cmath>

#include "board/backg.h"
#include "board/block_bottom.h"
#include "board/block_top.h"
#include "board/check_playfield.h"
#include "board/item_border.h"
#include "board/items.h"
#include "board/items_destroyed.h"
#include "board/items_flash.h"
#include "board/mix_up_the_board.h"
#include "board/no_matches.h"
#include "board/slider.h"
#include "core/sprites.h"
#include "data/level_settings.h"
#include "scoring/score_bar.h"
#include "scoring/super_bonus.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

// Room made up front for the clearing queue, so that a new game's first clears grow nothing:
// every block of the biggest board and those waiting above it.
constexpr size_t kQueueReserved = 2 * BoardGrid::kMostColumns * BoardGrid::kMostRows;

// Room for what a board's play has alive at once: blocks falling in over a full board, clearing
// effects with their flashes over a long cascade, a burst for every cell twice over, and the
// small lists of the move finder and the shuffle. More than this grows the storage, and from
// then on that much is kept.
constexpr long kSmallBlocksKept = 64;
constexpr size_t kSmallBlock = 256;

// Sizes follow the cell count: the usual 7 by 8 board has 56 cells, which gives 112 blocks and 336
// flashes.
void keep_room_for_play(Scene& scene, int cells) {
  keep_reused_storage(sizeof(Items), 2L * cells);
  keep_reused_storage(sizeof(Slider), 2L * cells);
  keep_reused_storage(sizeof(ItemsDestroyed), 6L * cells);
  keep_reused_storage(sizeof(ItemsFlash), 6L * cells);
  keep_burst_room(2 * cells);
  keep_reused_storage(sizeof(NoMatches), 1);  // the banner of a board left without a move
  // Sixteen sizes, from 16 to 256 bytes in steps of 16.
  for (size_t size = 16; size <= kSmallBlock; size += 16) {
    keep_reused_storage(size, kSmallBlocksKept);
  }
  scene.expect(kind_items, 2 * cells);
  scene.expect(kind_slider, 2 * cells);
  scene.expect(kind_items_destroyed, 6 * cells);
  scene.expect(kind_items_flash, 6 * cells);
  scene.expect(kind_particle_burst, 2 * cells);
}

// The three lists must agree: a column that loses its top two cells needs its spawner two rows
// lower, and one that loses its bottom two needs its floor two rows higher.
struct CutShape {
  std::vector<std::array<int, 2>> cells;     // (c, r) removed
  std::vector<std::array<int, 2>> spawners;  // (column, rows moved down)
  std::vector<std::array<int, 2>> floors;    // (column, rows moved up)
};

const CutShape* shape_table(int shape) {
  static const CutShape kShapes[3] = {
      {{{0, 0}, {6, 0}, {6, 7}, {0, 7}}, {{0, 1}, {6, 1}}, {{0, 1}, {6, 1}}},
      {{{0, 0},
        {1, 0},
        {0, 1},
        {6, 0},
        {5, 0},
        {6, 1},
        {6, 7},
        {6, 6},
        {5, 7},
        {0, 7},
        {0, 6},
        {1, 7}},
       {{0, 2}, {6, 2}, {1, 1}, {5, 1}},
       {{0, 2}, {6, 2}, {1, 1}, {5, 1}}},
      {{{0, 0}, {1, 0}, {0, 1}, {6, 7}, {6, 6}, {5, 7}}, {{0, 2}, {1, 1}}, {{6, 2}, {5, 1}}},
  };
  // Shapes count from 1, the table from 0. Another number, such as 0, gives null and leaves the
  // board a full rectangle.
  return shape >= 1 && shape <= 3 ? &kShapes[shape - 1] : nullptr;
}

// Moves the entity of the kind standing over column c by `rows` cells down (negative: up).
void move_column_marker(Scene& scene, KindId kind, double column_x, int rows) {
  // The comparison is exact, so a marker is found only while it stands at the very x that cell_x
  // gave it.
  scene.each(kind, [&](Entity& e) {
    if (e.x == column_x) e.y += kCellSize * rows;
  });
}

}  // namespace

int is_even(int n) {
  return n % 2 == 0 ? 1 : 0;
}

LevelControl* board_controller(const Game& game) {
  // The cast keeps a null, so callers must test for a scene without a controller.
  return static_cast<LevelControl*>(game.scene().first(kind_level_control));
}

const LevelHooks& level_hooks(const Game& game) {
  // Static, because a reference to it is returned.
  static constexpr LevelHooks kNone;
  const LevelControl* board = board_controller(game);
  return board ? board->hooks() : kNone;
}

bool start_panel_up(const Game& game) {
  const LevelHooks& hooks = level_hooks(game);
  return hooks.start_panel_up && hooks.start_panel_up(game);
}

bool panel_up(const Game& game) {
  const LevelHooks& hooks = level_hooks(game);
  return start_panel_up(game) || (hooks.end_panel_up && hooks.end_panel_up(game));
}

void LevelControl::on_create() {
  set_sprite(&sprites::match_items);
  anim_speed = 0;
  x = snap_to_cell(x);
  y = snap_to_cell(y);
  const BoardOffset offset = select_level_setup(game());
  // The position, across and down must be final before the markers are placed: cell_x and cell_y
  // work from them.
  x += offset.x;
  y += offset.y;
  across = gs().across;
  down = gs().down;
  gs().reset_for_board();
  // Every falling block asks what stands below it, every spawner whether its cell is free.
  scene().index_by_cell(kind_items, kCellSize);
  gs().ready_to_clear_blocks.reserve(kQueueReserved);
  keep_room_for_play(scene(), across * down);
  queue_copy_.reserve(kQueueReserved);
  place_markers_and_spawners();
  if (gs().level > 0 && hooks_.create_start_panel) hooks_.create_start_panel(game());
  set_timer(completion, 30);
  create_background_blocks();
  // The first movement poll comes well after the first fill test, which create_background_blocks
  // arms for frame 10.
  set_timer(movement, 60);
  set_timer(clearing, 60);
}

void LevelControl::place_markers_and_spawners() {
  for (int c = 0; c < across; ++c) spawn<BlockBottom>(game(), cell_x(c), cell_y(down));
  for (int c = 0; c < across; ++c) spawn<BlockTop>(game(), cell_x(c), cell_y(-1));
}

bool LevelControl::has_cell(int c, int r) const {
  // The bounds must be tested before the index is made: with 8 rows, (0, 8) would give index 8,
  // which is cell (1, 0).
  if (c < 0 || r < 0 || c >= across || r >= down) return false;
  const size_t cell = static_cast<size_t>(c) * down + r;
  return cell < has_cell_.size() && has_cell_[cell];  // none before the cell layer is built
}

// The order matters: tiles are laid for the whole rectangle, the shape then cuts some away, and
// only the cells left get borders, corner pictures and blocks.
void LevelControl::create_background_blocks() {
  has_cell_.assign(static_cast<size_t>(across) * down, 1);
  for (int r = 0; r < down; ++r) {
    for (int c = 0; c < across; ++c) spawn<Backg>(game(), cell_x(c), cell_y(r));
  }
  // The shapes cut the corners of the usual board.
  if (across == kShapedColumns && down == kShapedRows) cut_shape(gs().level_special_shape);
  lay_cells();
  set_timer(start_fill, 10);
}

void LevelControl::cut_shape(int shape) {
  const CutShape* cut = shape_table(shape);
  if (!cut) return;
  for (auto [c, r] : cut->cells) {
    has_cell_[static_cast<size_t>(c) * down + r] = 0;
    if (Entity* tile = scene().at_point(kind_backg, cell_x(c), cell_y(r))) scene().remove(*tile);
  }
  // Shape 1 moves the marker over column 0 from row -1 to row 0, just above the first cell left,
  // and its floor from row 8 to row 7.
  for (auto [c, rows] : cut->spawners) move_column_marker(scene(), kind_block_top, cell_x(c), rows);
  for (auto [c, rows] : cut->floors)
    move_column_marker(scene(), kind_block_bottom, cell_x(c), -rows);
}

void LevelControl::lay_cells() {
  for (int r = 0; r < down; ++r) {
    for (int c = 0; c < across; ++c) {
      if (!has_cell(c, r)) continue;
      // A chequerboard: (0, 0) and (1, 1) get 0, (1, 0) gets 1.
      spawn<ItemBorder>(game(), cell_x(c), cell_y(r), is_even(r) == is_even(c) ? 0 : 1);
      const bool above = has_cell(c, r - 1), below = has_cell(c, r + 1);
      const bool left = has_cell(c - 1, r), right = has_cell(c + 1, r);
      int picture = Backg::plain;
      // A corner is a cell with two open sides that meet, whether at the board's edge or at a cut.
      // With (0, 0) cut away, both (1, 0) and (0, 1) become top-left corners. If several tests
      // hold, the last one wins.
      if (!above && !right) picture = Backg::top_right;
      if (!left && !above) picture = Backg::top_left;
      if (!below && !left) picture = Backg::bottom_left;
      if (!below && !right) picture = Backg::bottom_right;
      // Relies on each cell still marked in has_cell_ having its tile; cut_shape clears the mark
      // and removes the tile together.
      scene().at_point(kind_backg, cell_x(c), cell_y(r))->frame = picture;
      spawn<Items>(game(), cell_x(c), cell_y(r), /*start_block=*/true);
    }
  }
}

// The movement and clearing handlers arm themselves again. The completion and clock hooks have to
// ask for their next turn through poll_completion_in and tick_clock_in.
void LevelControl::on_timer(int timer) {
  switch (timer) {
    case check:
      board_check();
      break;
    case completion:
      if (hooks_.completion_poll) hooks_.completion_poll(*this);
      break;
    case clock:
      if (hooks_.seconds_countdown) hooks_.seconds_countdown(*this);
      break;
    case clearing:
      clear_queue();
      break;
    case shuffle_test:
      test_mixed_up_board(*this);
      break;
    case movement:
      movement_poll();
      break;
    case start_fill:
      fill_test();
      break;
    default:
      break;
  }
}

// Keeps in the shared state the speed of the last moving block met, or 0 when the board is at
// rest. Other code should read it as moving or not, since it is not the highest speed.
void LevelControl::movement_poll() {
  GameState& s = gs();
  const double was = s.moving;
  s.moving = 0;
  scene().each(kind_items, [&](Entity& e) {
    const double speed = std::hypot(e.hspeed, e.vspeed);
    if (speed != 0) s.moving = speed;
  });
  // The step from moving to still is seen once, so each fall or swap that ends brings one check
  // from here.
  if (was > 0 && s.moving == 0) set_timer(check, 5);
  if (s.setup == 1) {
    // A check already under way is left alone; arming it again at each poll, 5 frames apart, would
    // keep putting it off.
    if (timer_left(check) < 0 && s.moving == 0 && s.game_started == 0) set_timer(check, 55);
  } else if (scene().count(kind_items) == across * down && s.moving == 0 &&
             s.in_processes_of_tiles_moving_or_swapping == 0) {
    set_timer(check, 1);
  }
  set_timer(movement, 5);
}

void LevelControl::board_check() {
  GameState& s = gs();
  // Nothing is armed again here: when the blocks come to rest, movement_poll starts the next
  // check.
  if (s.moving > 0 || s.level_complete == 1) return;
  matches = check_playfield(*this, across, down, size);
  const bool panel = start_panel_up(game());
  if (matches > 0) {
    s.turnplayed = 0;
    if (!panel) {
      // A single line earns nothing here; two lines give 20 points, three give 30.
      if (matches > 1) increment_score_bar(game(), 10 * matches);
      // Looks again after the clear, so a cascade goes on until a check finds no line. That last
      // check pays the chain and gives input back.
      set_timer(check, 60);
      s.clicked = kNoEntity;
    }
    mark_matched_blocks();
    return;
  }
  pay_chain_bonus();
  s.block_user_input = 0;
  if (panel) {
    scene().each(kind_items, [](Entity& e) {
      if (static_cast<Items&>(e).hidden == 0) e.visible = true;
    });
    // The first check without a line under the start panel ends the set-up; clear_queue waits for
    // this too.
    s.setup = 1;
  }
}

void LevelControl::mark_matched_blocks() {
  GameState& s = gs();
  // Slot 0 stays unused, as colours count from 1.
  std::array<int, kColours + 1> per_colour{};
  scene().each(kind_items, [&](Entity& e) {
    auto& block = static_cast<Items&>(e);
    if (block.matched <= 2) return;
    if (s.setup == 0) {
      scene().remove(block);
      return;
    }
    if (is_colour(block.block_image)) ++per_colour[block.block_image];
    // The run's length has to be copied, because matched is reset below before the block's delayed
    // steps run.
    block.matched_tracker = block.matched;
    block.fire_special_in(1);
    block.test_shape_in(5);
  });
  scene().each(kind_items, [](Entity& e) { static_cast<Items&>(e).matched = 0; });
  for (int k = 1; k <= kColours; ++k) {
    // Six or more of one colour in one check count for nothing.
    if (per_colour[k] == 3 || per_colour[k] == 4) s.level_blocks_matched[k] += 1;
    if (per_colour[k] == 5) s.level_blocks_matched[k] += 2;
  }
}

void LevelControl::pay_chain_bonus() {
  GameState& s = gs();
  const int chain = s.i_just_scored_some_points;
  if (chain > 1) {
    spawn<SuperBonus>(game(), kCanvasWidth / 2, kCanvasHeight / 2, chain);
    // Chains of 2 and 3 get the banner without points. A chain of 4 pays 200, 5 pays 300, 6 pays
    // 400, and 7 or more pay 500.
    if (chain >= 4) increment_score_bar(game(), chain >= 7 ? 500 : 100 * (chain - 2));
  }
  s.i_just_scored_some_points = 0;
}

void LevelControl::clear_queue() {
  GameState& s = gs();
  // Held back during set-up or while destruction is blocked; the queue is kept and tried again 2
  // frames later.
  if (s.setup == 0 || s.block_item_destruction == 1) {
    set_timer(clearing, 2);
    return;
  }
  if (!s.ready_to_clear_blocks.empty()) {
    // The loop walks a copy because it erases from the live queue. Whatever joins the queue
    // meanwhile stays there for the next pass.
    queue_copy_ = s.ready_to_clear_blocks;
    for (EntityId entry : queue_copy_) {
      auto& queue = s.ready_to_clear_blocks;
      if (auto first = std::find(queue.begin(), queue.end(), entry); first != queue.end()) {
        queue.erase(first);
      }
      auto* block = scene().find_as<Items>(entry);
      // The entry has already left the queue, so a block that is gone or a magic cherry is dropped
      // from it without an effect.
      if (!block || block->picture() == picture::magic_cherry) continue;
      spawn<ItemsDestroyed>(game(), block->x, block->y, block->picture());
      block->set_picture(picture::blank);
    }
  }
  set_timer(clearing, 10);
}

// Recolours just the blocks that stand in runs and tests again 10 frames later, since a new colour
// can complete another run.
void LevelControl::fill_test() {
  if (check_gamestart_empty_blocks_for_match(across, down, size) > 0) {
    scene().each(kind_block_gamestart_empty, [this](Entity& e) {
      auto& block = static_cast<Items&>(e);
      if (block.matched < 3) return;
      block.block_image = game().random().range(1, kColours);
      block.set_picture(block.block_image);
      block.matched = 0;
    });
    set_timer(start_fill, 10);
    return;
  }
  flip_start_blocks();
}

void LevelControl::flip_start_blocks() {
  scene().each(kind_block_gamestart_empty, [this](Entity& e) {
    auto& block = static_cast<Items&>(e);
    block.visible = true;
    block.hidden = 0;
    // The change of kind is what brings the blocks into board_check, movement_poll and the fades,
    // which walk kind_items.
    scene().change_kind(block, kind_items);
  });
  gs().block_gamestart_drawn_and_ready_to_flip = 1;
  set_timer(check, 5);
}

Items* LevelControl::start_block_at(int c, int r) const {
  return start_grid_[static_cast<size_t>(c) * grid_down_ + r];
}

int LevelControl::check_gamestart_empty_blocks_for_match(int across_, int down_, int size_) {
  // Start blocks never move, so one pass over them places each in its cell.
  grid_down_ = down_;
  start_grid_.assign(static_cast<size_t>(across_) * down_, nullptr);
  scene().each(kind_block_gamestart_empty, [&](Entity& e) {
    // With cells of 90, a block 180 to the right of the controller lands in column 2; rounding
    // absorbs small differences.
    const int c = static_cast<int>(std::lround((e.x - x) / size_));
    const int r = static_cast<int>(std::lround((e.y - y) / size_));
    if (c >= 0 && r >= 0 && c < across_ && r < down_) {
      start_grid_[static_cast<size_t>(c) * down_ + r] = static_cast<Items*>(&e);
    }
  });
  // Both directions are counted, so a row run crossing a column run makes two. The shared block
  // ends with the column run's length, still 3 or more.
  return mark_runs(true, across_, down_) + mark_runs(false, across_, down_);
}

// Walks each line run by run: colours 2 2 2 5 give a run of 3, its blocks get matched = 3, and the
// walk goes on at the 5. An empty cell ends a run.
int LevelControl::mark_runs(bool along_rows, int across_, int down_) {
  const int lines = along_rows ? down_ : across_;
  const int length = along_rows ? across_ : down_;
  auto at = [&](int line, int i) {
    return along_rows ? start_block_at(i, line) : start_block_at(line, i);
  };
  int runs = 0;
  for (int line = 0; line < lines; ++line) {
    int i = 0;
    while (i < length) {
      Items* first = at(line, i);
      if (!first) {
        ++i;
        continue;
      }
      int run = 1;
      while (i + run < length && at(line, i + run) &&
             at(line, i + run)->block_image == first->block_image) {
        ++run;
      }
      if (run >= 3) {
        ++runs;
        for (int k = 0; k < run; ++k) at(line, i + k)->matched = run;
      }
      i += run;
    }
  }
  return runs;
}

void LevelControl::report_fields(FieldReport& out) const {
  out.field("size", size);
  out.field("across", across);
  out.field("down", down);
  out.field("matches", matches);
}

}  // namespace bonbonia
