#pragma once

#include <vector>

#include "core/game_entity.h"

namespace bonbonia {

// `matchthese`: the colour-goal area of the goal row. It brings the score bar to its row: beside
// itself when the level has colour goals (with an icon each for one or two of them), or centred in
// its place when there are none, in which case it goes.
class MatchThese : public GameEntity {
 public:
  MatchThese() : GameEntity(kind_match_these) {}

  void on_create() override;

 private:
  void create_icons(const std::vector<int>& colours);
};

}  // namespace bonbonia
