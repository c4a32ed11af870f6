#pragma once

#include "level/goal_icon.h"

namespace bonbonia {

// `matchthese_icons`: one colour goal: the sweet, matches made over matches required, and the tick
// once met.
class MatchTheseIcons : public GoalIcon {
 public:
  explicit MatchTheseIcons(int colour)
      : GoalIcon(kind_match_these_icons, colour), colour_(colour) {}

 protected:
  int made() const override { return gs().level_blocks_matched[colour_]; }
  int required() const override { return gs().level_blocks_to_match[colour_]; }
  // Matches beyond the goal are not shown: 14 made of 12 reads 12/12.
  int shown_made() const override;

 private:
  int colour_;
};

// The icon of the colour goal for `colour` (1 to 6), or null when the level has none.
const Entity* colour_goal_icon(const Game& game, int colour);

}  // namespace bonbonia
