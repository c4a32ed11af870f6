#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `select_fx`: the effect a right-button release on a block previews: 0 none, 1 to 8 the bursts.
class SelectFx : public GameEntity {
 public:
  SelectFx() : GameEntity(kind_select_fx) {}

  void on_create() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int current_fx = 0;  // 0 to 8
};

}  // namespace bonbonia
