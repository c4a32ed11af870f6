#pragma once

#include <string_view>

#include "engine/entity.h"

namespace bonbonia {

// Every entity kind of the game, named as the game names them. Keep kind_name() in step.
enum Kind : KindId {
  kind_loader,
  kind_mnu_controller,
  kind_room1controller,
  kind_level_control,
  kind_backg,
  kind_item_border,
  kind_block_gamestart_empty,
  kind_block_top,
  kind_block_bottom,
  kind_items,
  kind_BombExplode,
  kind_count
};

std::string_view kind_name(KindId kind);

}  // namespace bonbonia
