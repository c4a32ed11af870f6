#pragma once

#include "core/game_entity.h"

namespace bonbonia {

class Items;

// `multiball_shot`: a charged copy of a block a multiball has taken: it swells over the block until
// the block goes.
class MultiballShot : public GameEntity {
 public:
  explicit MultiballShot(const Items& target);

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { swell = 0, gone = 1 };

  int picture;      // the target's picture
  int block_image;  // the target's block_image

 private:
  int target_depth_;
};

}  // namespace bonbonia
