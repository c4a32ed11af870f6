/*
 * Refills the board from above. At the end of a step, a spawner whose place is free creates a
 * block and puts it through the bomb, cherry and crate rolls in that order; the first to succeed
 * decides its kind, and a block that fails them all gets a plain random colour. The caps come from
 * the shared game state, which also keeps the running counts of dropped bombs and cherries.
 */
#include "board/block_top.h"

#include "board/board_geometry.h"
#include "board/items.h"

namespace bonbonia {
namespace {

template <typename Test>
int count_blocks(const Scene& scene, Test&& test) {
  int n = 0;
  scene.each(kind_items, [&](const Entity& e) {
    if (test(static_cast<const Items&>(e))) ++n;
  });
  return n;
}

bool one_in(Random& random, int n) {
  return random.range(1, n) == 1;
}

}  // namespace

int count_bombs(const Scene& scene) {
  return count_blocks(scene, [](const Items& b) { return b.bomb_block > 0; });
}

int count_crates(const Scene& scene) {
  return count_blocks(scene, [](const Items& b) { return b.boxtag > 0; });
}

void make_crate(Items& block, Random& random, int lowest_colour, int highest_colour) {
  block.unswappable_block = 1;
  block.block_image = random.range(lowest_colour, highest_colour);
  block.set_picture(block.block_image);
  block.boxtag = 1;
}

void BlockTop::on_create() {
  set_box(kCellSize, kCellSize, kCellSize / 2, kCellSize / 2);
}

void BlockTop::on_end_step() {
  const GameState& s = gs();
  if (s.in_processes_of_tiles_moving_or_swapping == 1) return;
  if (s.block_gamestart_drawn_and_ready_to_flip == 0) return;
  // A block that still overlaps this place holds back the next one, so a column gets its blocks
  // one by one.
  if (scene().overlapping(*this, kind_items)) return;
  choose_kind(spawn<Items>(game(), x, y, /*start_block=*/false));
}

void BlockTop::choose_kind(Items& block) {
  if (try_bomb(block) || try_cherry(block) || try_crate(block)) return;
  // The settings count from one below the pictures: item_min 0 and item_max 4 give the bounds 1
  // and 5.
  block.block_image = game().random().range(gs().item_min + 1, gs().item_max + 1);
  block.set_picture(block.block_image);
}

bool BlockTop::try_bomb(Items& block) {
  GameState& s = gs();
  // Bombs already on the board count here however they came; the next test counts those dropped,
  // so clearing a dropped bomb does not earn another once the level's number is reached.
  if (count_bombs(scene()) >= s.level_max_bomb_blocks) return false;
  if (s.level_bomb_blocks_dropped >= s.level_max_bomb_blocks || s.setup != 1) return false;
  if (!one_in(game().random(), 13)) return false;
  create_random_bomb_block(block, game().random());
  ++s.level_bomb_blocks_dropped;
  return true;
}

bool BlockTop::try_cherry(Items& block) {
  GameState& s = gs();
  if (s.level_magic_blocks_dropped >= s.level_magic_blocks || s.setup != 1) return false;
  if (!one_in(game().random(), 13)) return false;
  ++s.level_magic_blocks_dropped;
  block.set_picture(picture::magic_cherry);
  block.block_image = picture::magic_cherry;
  block.dropper_block = 1;
  return true;
}

bool BlockTop::try_crate(Items& block) {
  // Unlike bombs and cherries, crates may come before the board is set up.
  if (count_crates(scene()) >= gs().level_max_crates) return false;
  if (!one_in(game().random(), 10)) return false;
  make_crate(block, game().random(), gs().item_min + 1, gs().item_max + 1);
  return true;
}

void BlockTop::report_fields(FieldReport& out) const {
  out.field("size", size);
}

}  // namespace bonbonia
