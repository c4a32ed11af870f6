#pragma once

#include "level/goal_icon.h"

namespace bonbonia {

// The cherry goal: cherries brought down over cherries required, the true count even above
// the requirement.
class matchthis_special_icons : public goal_icon {
 public:
  static constexpr int kCherryPicture = 23;

  matchthis_special_icons() : goal_icon(kind_matchthis_special_icons, kCherryPicture) {}

 protected:
  int made() const override { return gs().level_collected_magic_blocks; }
  int required() const override { return gs().level_magic_blocks; }
};

}  // namespace bonbonia
