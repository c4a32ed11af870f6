#pragma once

#include "board/items.h"
#include "level/goal_icon.h"

namespace bonbonia {

// `matchthis_special_icons`: the cherry goal: cherries brought down over cherries required, the
// true count even above the requirement.
class MatchThisSpecialIcons : public GoalIcon {
 public:
  MatchThisSpecialIcons() : GoalIcon(kind_match_this_special_icons, picture::magic_cherry) {}

 protected:
  int made() const override { return gs().level_collected_magic_blocks; }
  int required() const override { return gs().level_magic_blocks; }
};

}  // namespace bonbonia
