/*
 * Expands the same row lists twice, into the sheet definitions and into a table of their
 * addresses, so both hold the same sets in the same order.
 */
#include "core/sprites.h"

#include <array>

namespace bonbonia::sprites {

#define BONBONIA_DEFINE_SHEET(var, name, frames, width, height, origin_x, origin_y) \
  const SpriteSheet var{name, name ".png", frames, width, height, origin_x, origin_y};
BONBONIA_SPRITE_SHEETS(BONBONIA_DEFINE_SHEET)
#undef BONBONIA_DEFINE_SHEET

}  // namespace bonbonia::sprites

namespace bonbonia {

std::span<const SpriteSheet* const> all_sprite_sheets() {
  static constexpr std::array kAll{BONBONIA_SPRITE_SHEETS(BONBONIA_SHEET_ADDRESS)};
  return kAll;
}

}  // namespace bonbonia
