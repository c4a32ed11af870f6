#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The block editor's mode: off, colours and line specials, or other kinds.
class debug_item_enable : public GameEntity {
 public:
  debug_item_enable() : GameEntity(kind_debug_item_enable) {}

  void on_create() override;
  void on_step() override;
  void on_release() override;
};

}  // namespace bonbonia
