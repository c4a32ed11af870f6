/*
 * Plays the clearing of one block. On creation the effect looks up the block at its own position
 * and keeps its id; the first timer then chooses between a goal flash and a shrink by the
 * picture's colour and the level's goal counts, and the second removes block and effect together.
 * The shrink curve is also offered as a table of scales.
 */
#include "board/items_destroyed.h"

#include "board/items.h"
#include "board/items_flash.h"
#include "board/selected.h"
#include "core/sprites.h"
#include "engine/easing.h"
#include "scoring/plus50.h"

namespace bonbonia {

int colour_of_picture(int p) {
  // Across picture 9 gives 9 - 6 = colour 3.
  if (p >= picture::first_across && p <= picture::last_across) return p - picture::across_offset;
  if (p >= picture::first_down && p <= picture::last_down) return p - picture::down_offset;
  // From the first bomb on, as the design counts them: a cherry as 5, a multiball as 6.
  if (p >= picture::bomb_of_colour_1 && p <= picture::multiball) {
    return p - (picture::bomb_of_colour_1 - 1);
  }
  if (p == picture::bomb_of_colour_5) return 5;
  if (p == picture::bomb_of_colour_2) return 2;
  return p;
}

void ItemsDestroyed::on_create() {
  set_sprite(&sprites::match_items);
  frame = picture_;
  anim_speed = 0;
  depth = 0;
  set_box(0, 0, 0, 0);  // an effect, never a pointer target
  auto* cleared = static_cast<Items*>(scene().at_point(kind_items, x, y));
  // An id, not a pointer: the block may be gone before the timers run, and both look it up again.
  block = cleared ? cleared->id() : kNoEntity;
  set_timer(show, 4);
  if (cleared && cleared->blue_effect == 0) spawn<Selected>(game(), x, y);
  spawn<Plus50>(game(), x, y);
}

void ItemsDestroyed::on_timer(int timer) {
  if (timer == show) {
    show_or_flash();
  } else if (timer == remove_block) {
    if (Entity* cleared = scene().find(block)) scene().remove(*cleared);
    scene().remove(*this);
  }
}

void ItemsDestroyed::show_or_flash() {
  auto* cleared = scene().find_as<Items>(block);
  auto hide = [&] {
    if (!cleared) return;
    // Items::on_remove adds to the score bar only while hidden is 0, so a block hidden here skips
    // that gain and a flashed one keeps it.
    cleared->hidden = 1;
    cleared->visible = false;
  };
  const int colour = colour_of_picture(picture_);
  const GameState& s = gs();
  // The is_colour test must come first: a nine-block's picture stays 25 and must not index the
  // goal arrays.
  const bool goal_open = is_colour(colour) && s.level_blocks_to_match[colour] > 0 &&
                         s.level_blocks_matched[colour] <= s.level_blocks_to_match[colour];
  if (picture_ == picture::nine_block) {
    hide();
    set_timer(remove_block, 20);
  } else if (goal_open) {
    spawn<ItemsFlash>(game(), x, y, picture_);
    set_timer(remove_block, 1);
  } else {
    hide();
    // Matches kShrinkFrames, so the effect lasts as long as its tween.
    set_timer(remove_block, 20);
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
