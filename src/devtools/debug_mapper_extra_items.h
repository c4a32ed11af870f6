#pragma once

#include "board/items.h"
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

  // The picture of a bomb, crate, cherry, multiball or nine-block.
  int special_item = picture::bomb_of_colour_1;
};

}  // namespace bonbonia
