#pragma once

#include <span>

#include "engine/font_def.h"

namespace bonbonia {

// The fonts the game draws with, as indices into font_table().
enum Font : int {
  font_small,
  font_medium,
  font_large,
  font_scoreup,
  font_debug,
  font_myFont,
  font_myFont2,
  font_myFont4,
  font_logo,  // the maker's logo text on the splash
  font_count
};

std::span<const FontDef> font_table();

}  // namespace bonbonia
