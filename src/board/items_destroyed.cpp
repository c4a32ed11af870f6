#include "board/items_destroyed.h"

#include "board/items.h"
#include "board/items_flash.h"
#include "board/selected.h"
#include "core/sprites.h"
#include "engine/easing.h"
#include "scoring/plus50.h"

namespace bonbonia {

int colour_of_picture(int p) {
  if (p >= 7 && p <= 12) return p - 6;
  if (p >= 13 && p <= 18) return p - 12;
  if (p >= 19 && p <= 24) return p - 18;
  if (p == 26) return 5;
  if (p == 27) return 2;
  return p;
}

void ItemsDestroyed::on_create() {
  set_sprite(&sprites::match_items);
  frame = picture_;
  anim_speed = 0;
  depth = 0;
  set_box(0, 0, 0, 0);  // an effect, never a pointer target
  auto* cleared = static_cast<Items*>(scene().at_point(kind_items, x, y));
  block = cleared ? cleared->id() : kNoEntity;
  set_timer(1, 4);
  if (cleared && cleared->blue_effect == 0) spawn<Selected>(game(), x, y);
  spawn<Plus50>(game(), x, y);
}

void ItemsDestroyed::on_timer(int timer) {
  if (timer == 1) {
    show_or_flash();
  } else if (timer == 0) {
    if (Entity* cleared = scene().find(block)) scene().remove(*cleared);
    scene().remove(*this);
  }
}

void ItemsDestroyed::show_or_flash() {
  auto* cleared = scene().find_as<Items>(block);
  auto hide = [&] {
    if (!cleared) return;
    cleared->hidden = 1;
    cleared->visible = false;
  };
  const int colour = colour_of_picture(picture_);
  const GameState& s = gs();
  const bool goal_open = colour >= 1 && colour <= 6 && s.level_blocks_to_match[colour] > 0 &&
                         s.level_blocks_matched[colour] <= s.level_blocks_to_match[colour];
  if (picture_ == 25) {
    hide();
    set_timer(0, 20);
  } else if (goal_open) {
    spawn<ItemsFlash>(game(), x, y, picture_);
    set_timer(0, 1);
  } else {
    hide();
    set_timer(0, 20);
    block_destroy_3_tween();
  }
}

namespace {
constexpr double kShrunk = 0.2;
constexpr Easing kShrinking = Easing::in_out_back;
}  // namespace

void ItemsDestroyed::block_destroy_3_tween() {
  game().tweens().start(
      TweenDef{id(), TweenProperty::scale, xscale, kShrunk, kShrinkFrames, kShrinking});
}

std::array<double, kShrinkFrames + 1> shrink_scales() {
  std::array<double, kShrinkFrames + 1> scales{};
  for (int k = 0; k <= kShrinkFrames; ++k) {
    // As the tween steps it: its last frame lands on the end exactly.
    scales[k] = k == kShrinkFrames
                    ? kShrunk
                    : 1 + (kShrunk - 1) * ease(kShrinking, static_cast<double>(k) / kShrinkFrames);
  }
  return scales;
}

void ItemsDestroyed::report_fields(FieldReport& out) const {
  out.field("block", block);
}

}  // namespace bonbonia
