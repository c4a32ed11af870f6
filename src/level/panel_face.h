#pragma once

#include "engine/colour.h"

namespace bonbonia {

// Text on the level panels' light face: dark plum, which small white text would not be.
inline constexpr Colour kOnPanelFace{122, 26, 86, 255};

}  // namespace bonbonia
