#pragma once

#include "core/game_entity.h"

namespace bonbonia {

class Items;

// `hint_flash`: the hint over a block: a glowing copy of it that swells and settles once, then
// goes.
class HintFlash : public GameEntity {
 public:
  HintFlash(int image, int picture)
      : GameEntity(kind_hint_flash), block_image(image), picture_(picture) {}

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { swell = 0, settle = 1, gone = 2 };

  int block_image;  // copied from the hinted block

 private:
  int picture_;
  int swell_ = 0;  // tween of the first animation, cut when the second starts
};

// The block's hint timer has fired: a flash one drawing layer above it.
void show_hint_flash(Items& block);

}  // namespace bonbonia
