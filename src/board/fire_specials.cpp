#include "board/fire_specials.h"

#include <cmath>

#include "board/board_grid.h"
#include "board/item_border.h"
#include "board/items.h"
#include "board/level_control.h"
#include "board/slider.h"
#include "scoring/score_bar.h"
#include "scoring/super_bonus.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr int kLitTile = 2;
constexpr int kHitBurstDelay = 5;
constexpr int kCherryRemoval = 25;

// How a line special sweeps: along its row (horizontal) or its column (vertical).
struct LineClear {
  bool along_row;
  double beam_speed;  // pixels per frame
  int chains;         // the kind of line special it sets off
  int chain_delay;    // frames before a special it reaches fires
  bool chain_pays;    // each chained special pays bonus 92
};

constexpr LineClear kHorizontal{true, 36, special::down, 20, true};
constexpr LineClear kVertical{false, 24, special::across, 30, false};

bool is_line_special(const Items& b) {
  return b.block_special == special::across || b.block_special == special::down;
}

bool can_fire(const Items& b) {
  return (is_line_special(b) || b.block_special == special::nine_block) &&
         b.have_i_already_been_triggered == 0;
}

int cell_index(double p, double origin) {
  return static_cast<int>(std::lround((p - origin) / kCellSize));
}

// The end of a firing that set off no other special: the queue may run again.
void finish_firing(LevelControl& board, int queue_delay) {
  GameState& s = board.gs();
  board.clear_queue_in(queue_delay);
  s.block_item_destruction = 0;
  s.special_block_in_process_of_triggering = 0;
}

void launch_beams(Items& special, const LineClear& line) {
  for (double dir : {-1.0, 1.0}) {
    const double v = dir * line.beam_speed;
    spawn<Slider>(special.game(), special.x, special.y, line.along_row ? v : 0,
                  line.along_row ? 0 : v);
  }
}

// One cell of the row or column; returns true when it chained another line special.
bool hit_by_line(Items& special, Items* b, const LineClear& line) {
  Game& game = special.game();
  GameState& s = game.state;
  if (!b) {
    s.ready_to_clear_blocks.push_back(kNoEntity);  // makes no effect later
    return false;
  }
  if (b->block_image == picture::magic_cherry) return false;  // cherries stay where they are
  if (b->hidden == 0) {
    b->burst_in(kHitBurstDelay);
    s.ready_to_clear_blocks.push_back(b->id());
  }
  special.have_i_already_been_triggered = 1;
  b->blue_effect = 2;
  if (b->block_special == special::nine_block) b->fire_special_in(line.chain_delay);
  if (b->block_special != line.chains || b->have_i_already_been_triggered == 1) return false;
  b->fire_special_in(line.chain_delay);
  if (line.chain_pays) award_bonus(game, 92, 1000);
  return true;
}

void fire_line(Items& special, const LineClear& line) {
  if (special.have_i_already_been_triggered == 1) return;
  LevelControl* board = board_controller(special.game());
  if (!board) return;
  launch_beams(special, line);
  special.gs().block_item_destruction = 1;
  BoardGrid grid;
  grid.build(special.scene(), board->x, board->y, board->across, board->down);
  const int c = cell_index(special.x, board->x), r = cell_index(special.y, board->y);
  // A row runs two cells past the board's right edge; those cells hold no block.
  const int cells = line.along_row ? board->across + 2 : board->down;
  bool chained = false;
  for (int i = 0; i < cells; ++i) {
    chained |= hit_by_line(special, line.along_row ? grid.at(i, r) : grid.at(c, i), line);
  }
  award_bonus(special.game(), 99, 350);
  if (!chained) finish_firing(*board, 10);
}

void light_tile_under(Items& b) {
  Entity* tile = b.scene().at_point(kind_item_border, b.x, b.y);
  if (!tile) return;
  sfx1(b.game(), tile->x, tile->y);
  tile->frame = kLitTile;  // until the block goes
  b.lit_tile = tile->id();
}

void hit_by_blast(Items* b) {
  if (b->hidden == 0) {
    b->gs().ready_to_clear_blocks.push_back(b->id());
    b->blue_effect = 1;
  }
  if (is_line_special(*b)) b->fire_special_in(1);
  b->burst_in(kHitBurstDelay);
  if (b->picture() == picture::magic_cherry) collect_cherry(*b);
  light_tile_under(*b);
}

// Other nine-blocks and multiballs in the square are cleared like plain blocks.
void fire_nine_block(Items& nine) {
  if (nine.have_i_already_been_triggered == 1) return;
  LevelControl* board = board_controller(nine.game());
  if (!board) return;
  GameState& s = nine.gs();
  award_bonus(nine.game(), 90, 450);
  s.block_item_destruction = 1;
  nine.have_i_already_been_triggered = 1;
  BoardGrid grid;
  grid.build(nine.scene(), board->x, board->y, board->across, board->down);
  const int c = cell_index(nine.x, board->x), r = cell_index(nine.y, board->y);
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      Items* b = grid.at(c + dc, r + dr);
      if (b) {
        hit_by_blast(b);
      } else {
        s.ready_to_clear_blocks.push_back(kNoEntity);
      }
    }
  }
  finish_firing(*board, 30);
}

bool special_left_to_fire(const Scene& scene, const Items& except) {
  bool pending = false;
  scene.each(kind_items, [&](const Entity& e) {
    const auto& b = static_cast<const Items&>(e);
    pending = pending || (&b != &except && can_fire(b) && b.special_set_to_fire());
  });
  return pending;
}

// A chain waits for a special that will never fire: it went, or it is no special any more.
void release_broken_chain(Items& block) {
  GameState& s = block.gs();
  if (s.block_item_destruction == 0 && s.special_block_in_process_of_triggering == 0) return;
  if (special_left_to_fire(block.scene(), block)) return;
  if (LevelControl* board = board_controller(block.game())) finish_firing(*board, 10);
}

}  // namespace

void collect_cherry(Items& cherry) {
  if (cherry.dropper_block == 0) return;  // already collected on the floor
  cherry.dropper_block = 0;
  ++cherry.gs().level_collected_magic_blocks;
  cherry.go_as_collected_in(kCherryRemoval);
  sfx5(cherry.game(), cherry.x, cherry.y, "cherry");
}

void award_bonus(Game& game, int code, int points) {
  spawn<SuperBonus>(game, kCanvasWidth / 2, kCanvasHeight / 2, code);
  increment_score_bar(game, points);
}

void fire_special(Items& block) {
  if (!can_fire(block)) {
    release_broken_chain(block);
    return;
  }
  if (block.block_special == special::across) fire_line(block, kHorizontal);
  if (block.block_special == special::down) fire_line(block, kVertical);
  if (block.block_special == special::nine_block) fire_nine_block(block);
}

void show_special_hit(Items& block) {
  if (block.blue_effect == 1) {
    sfx8_blue(block.game(), block.x, block.y);
  } else {
    sfx8(block.game(), block.x, block.y);
  }
}

void leave_specials(Items& block) {
  if (auto* tile = block.scene().find_as<ItemBorder>(block.lit_tile)) tile->restore_old_image();
  if (can_fire(block) && block.special_set_to_fire()) release_broken_chain(block);
}

}  // namespace bonbonia
