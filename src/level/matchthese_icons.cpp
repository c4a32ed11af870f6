/*
 * Caps only the count on display; made() itself stays uncapped.
 */
#include "level/matchthese_icons.h"

#include <algorithm>

namespace bonbonia {

int matchthese_icons::shown_made() const {
  return std::min(made(), required());
}

}  // namespace bonbonia
