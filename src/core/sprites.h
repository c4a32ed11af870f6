#pragma once

// Every picture set the game ships: frame size, count and reference point. The sheets
// themselves are baked from assets/art/<name>.svg into art/<name>.png by the build.

#include <span>

#include "engine/sprite_sheet.h"

namespace bonbonia::sprites {

// Board
extern const SpriteSheet match_items;  // 28 block pictures (kinds as the board numbers them)
extern const SpriteSheet backg;        // cell background: plain, then the four rounded corners
extern const SpriteSheet item_border;  // cell tile: two checkerboard shades, then lit gold
extern const SpriteSheet room_background;
extern const SpriteSheet BombExplode;

}  // namespace bonbonia::sprites

namespace bonbonia {

// All picture sets above, for loading them in one go.
std::span<const SpriteSheet* const> all_sprite_sheets();

}  // namespace bonbonia
