#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `debug_mapper_1to6`: the colour the block editor paints in its first mode, shown as the block
// picture it gives.
class DebugMapper1To6 : public GameEntity {
 public:
  DebugMapper1To6() : GameEntity(kind_debug_mapper_1_to_6) {}

  void on_create() override;
  void on_step() override;
  void on_release() override;
  void report_fields(FieldReport& out) const override;

  int item = 1;  // colour 1 to 6
};

}  // namespace bonbonia
