/*
 * Converts one block through a chain of timers: the fade-out starts at frame 5, the change comes
 * at 35 and the end at 65. The block is held by id and looked up at each step, so one that
 * vanishes midway is skipped.
 */
#include "board/multi_mutator.h"

#include "board/items.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr int kFirstStep = 5;
constexpr int kFadeFrames = 30;

}  // namespace

void MultiMutator::on_create() {
  visible = false;
  set_box(0, 0, 0, 0);
  set_timer(fade_out, kFirstStep);
}

void MultiMutator::on_timer(int timer) {
  if (timer == fade_out) fade_out_block();
  if (timer == change) change_block();
  if (timer == done) finish();
}

void MultiMutator::fade_out_block() {
  auto* block = static_cast<Items*>(scene().nearest(kind_items, x, y));
  if (block) {
    block_ = block->id();
    block->start_fade(true);
  }
  // Armed even when no block was found: the chain must reach finish, which gives input back.
  set_timer(change, kFadeFrames);
}

void MultiMutator::change_block() {
  if (auto* block = scene().find_as<Items>(block_)) {
    convert(*block);
    block->boxtag = 0;
    block->start_fade(false);
  }
  set_timer(done, kFadeFrames);
}

void MultiMutator::finish() {
  if (const Entity* block = scene().find(block_)) sfx8(game(), block->x, block->y);
  gs().block_user_input = 0;
  scene().remove(*this);
}

void MultiMutator::convert(Items& block) {
  block.set_picture(picture::multiball);
  block.block_image = picture::multiball;
  block.block_special = special::multiball;
}

}  // namespace bonbonia
