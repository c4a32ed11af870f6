#pragma once

#include <array>

#include "core/game_entity.h"

namespace bonbonia {

// `items_destroyed`: the clearing effect over one block: shows the block's picture, then removes
// the block.
class ItemsDestroyed : public GameEntity {
 public:
  explicit ItemsDestroyed(int picture) : GameEntity(kind_items_destroyed), picture_(picture) {}

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer {
    remove_block = 0,  // the block goes, then the effect
    show = 1,          // the block hides, or a goal flash leaves it
  };

  EntityId block = kNoEntity;  // the block it clears

 private:
  void show_or_flash();
  void block_destroy_3_tween();

  int picture_;
};

// Frames a cleared block takes to shrink away.
inline constexpr int kShrinkFrames = 20;
// The scales a block cleared at its own size is drawn at as it shrinks away, one per frame.
std::array<double, kShrinkFrames + 1> shrink_scales();

// The colour a block picture stands for (line specials and bombs by their colour).
int colour_of_picture(int picture);

}  // namespace bonbonia
