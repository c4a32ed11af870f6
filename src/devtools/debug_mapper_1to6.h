#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The colour the block editor paints in its first mode, shown as the block picture it gives.
class debug_mapper_1to6 : public GameEntity {
 public:
  debug_mapper_1to6() : GameEntity(kind_debug_mapper_1to6) {}

  void on_create() override;
  void on_step() override;
  void on_release() override;
  void report_fields(FieldReport& out) const override;

  int item = 1;  // colour 1 to 6
};

}  // namespace bonbonia
