#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `debug_mapper_extra_items`: the kind the block editor paints in its second mode: bomb, crate,
// cherry, multiball or nine-block.
class DebugMapperExtraItems : public GameEntity {
 public:
  DebugMapperExtraItems() : GameEntity(kind_debug_mapper_extra_items) {}

  void on_create() override;
  void on_release() override;
  void report_fields(FieldReport& out) const override;

  int special_item = 19;  // 19, 21, 23, 24 or 25
};

}  // namespace bonbonia
