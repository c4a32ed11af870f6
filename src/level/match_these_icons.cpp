/*
 * Caps the count a colour goal shows at its requirement, and finds the first goal icon whose frame
 * equals a colour.
 */
#include "level/match_these_icons.h"

#include <algorithm>

namespace bonbonia {

int MatchTheseIcons::shown_made() const {
  return std::min(made(), required());
}

const Entity* colour_goal_icon(const Game& game, int colour) {
  const Entity* icon = nullptr;
  game.scene().each(kind_match_these_icons, [&](const Entity& e) {
    if (!icon && static_cast<int>(e.frame) == colour) icon = &e;
  });
  return icon;
}

}  // namespace bonbonia
