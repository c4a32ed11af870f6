#include "core/sprites.h"

#include <array>

namespace bonbonia::sprites {

// name, file, frames, width, height, origin x, origin y
const SpriteSheet match_items{"match_items", "match_items.png", 28, 90, 90, 45, 45};
const SpriteSheet backg{"backg", "backg.png", 5, 90, 90, 45, 45};
const SpriteSheet item_border{"item_border", "item_border.png", 3, 90, 90, 45, 45};
const SpriteSheet room_background{"room_background", "room_background.png", 1, 720, 1280, 0, 0};
const SpriteSheet BombExplode{"BombExplode", "BombExplode.png", 8, 180, 180, 90, 90};

}  // namespace bonbonia::sprites

namespace bonbonia {

std::span<const SpriteSheet* const> all_sprite_sheets() {
  using namespace sprites;
  static constexpr std::array<const SpriteSheet*, 5> kAll{
      &match_items, &backg, &item_border, &room_background, &BombExplode,
  };
  return kAll;
}

}  // namespace bonbonia
