#pragma once

#include <span>

#include "engine/font_def.h"

namespace bonbonia {

// The fonts the game draws with, as indices into font_table().
enum Font : int {
  font_small,
  font_medium,
  font_large,
  font_score_up,
  font_debug,
  font_my_font,
  font_my_font2,
  font_my_font4,
  font_logo,  // the maker's logo text on the splash
  font_count
};

std::span<const FontDef> font_table();

}  // namespace bonbonia
