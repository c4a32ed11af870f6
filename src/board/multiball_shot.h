#pragma once

#include "core/game_entity.h"

namespace bonbonia {

class items;

// A charged copy of a block a multiball has taken: it swells over the block until the block goes.
class multiball_shot : public GameEntity {
 public:
  explicit multiball_shot(const items& target);

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  int picture;      // the target's picture
  int block_image;  // the target's block_image

 private:
  int target_depth_;
};

}  // namespace bonbonia
