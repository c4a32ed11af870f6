#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `debug_item_enable`: the block editor's mode: off, colours and line specials, or other kinds.
class DebugItemEnable : public GameEntity {
 public:
  DebugItemEnable() : GameEntity(kind_debug_item_enable) {}

  void on_create() override;
  void on_step() override;
  void on_release() override;
};

}  // namespace bonbonia
