#include "board/slider.h"

#include <algorithm>

#include "board/items.h"
#include "core/sprites.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr double kLookAhead = 46;  // just past the edge of the block under the beam
constexpr double kDimmed = 0.5;

double sign(double v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

void Slider::on_create() {
  set_sprite(&sprites::slider);
  frame = run_vspeed_ != 0 ? 1 : 0;
  anim_speed = 0;
  depth = -10;
  set_box(0, 0, 0, 0);  // never in the way of a press
  set_timer(run, 1);
}

void Slider::on_timer(int timer) {
  if (timer != run) return;
  hspeed = run_hspeed_;
  vspeed = run_vspeed_;
}

void Slider::on_step() {
  sfx8(game(), x, y);
  dim_block_under();
  if ((hspeed != 0 || vspeed != 0) && !block_ahead()) scene().remove(*this);
}

void Slider::dim_block_under() {
  auto* block = static_cast<Items*>(scene().at_point(kind_items, x, y));
  if (!block || block->hidden == 1) return;
  // Only a block the clear takes: a cherry left in place, or a block falling through after
  // the clear, keeps its look.
  const std::vector<int>& queue = gs().ready_to_clear_blocks;
  if (std::find(queue.begin(), queue.end(), block->id()) != queue.end()) block->alpha = kDimmed;
}

bool Slider::block_ahead() const {
  return scene().at_point(kind_items, x + kLookAhead * sign(hspeed),
                          y + kLookAhead * sign(vspeed)) != nullptr;
}

}  // namespace bonbonia
