#include "board/multi_mutator.h"

#include "board/items.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr int kFirstStep = 5;
constexpr int kFadeFrames = 30;

void start_fade(Items& block, bool out) {
  block.fade_alpha = out ? 1 : 0;
  block.fade_dir = out ? "out" : "in";
  block.set_timer(9, 1);
}

}  // namespace

void MultiMutator::on_create() {
  visible = false;
  set_box(0, 0, 0, 0);
  set_timer(0, kFirstStep);
}

void MultiMutator::on_timer(int timer) {
  if (timer == 0) fade_out_block();
  if (timer == 1) change_block();
  if (timer == 2) finish();
}

void MultiMutator::fade_out_block() {
  auto* block = static_cast<Items*>(scene().nearest(kind_items, x, y));
  if (block) {
    block_ = block->id();
    start_fade(*block, true);
  }
  set_timer(1, kFadeFrames);
}

void MultiMutator::change_block() {
  if (auto* block = scene().find_as<Items>(block_)) {
    convert(*block);
    block->boxtag = 0;
    start_fade(*block, false);
  }
  set_timer(2, kFadeFrames);
}

void MultiMutator::finish() {
  if (const Entity* block = scene().find(block_)) sfx8(game(), block->x, block->y);
  gs().block_user_input = 0;
  scene().remove(*this);
}

void MultiMutator::convert(Items& block) {
  block.set_picture(24);
  block.block_image = 24;
  block.block_special = 3;
}

}  // namespace bonbonia
