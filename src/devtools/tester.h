#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `tester`: the automatic swiper: from one frame after a release, every 80 frames it swipes the
// next cell of the last board snapshot to the right.
class Tester : public GameEntity {
 public:
  Tester() : GameEntity(kind_tester) {}

  void on_create() override;
  void on_release() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { swipe_next = 0 };

  int gox = 0;  // next snapshot cell
  int goy = 0;
};

}  // namespace bonbonia
