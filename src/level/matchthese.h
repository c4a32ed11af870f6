#pragma once

#include <vector>

#include "core/game_entity.h"

namespace bonbonia {

// The colour-goal area of the goal row. It brings the score bar to its row: beside itself
// when the level has colour goals (with an icon each for one or two of them), or centred in
// its place when there are none, in which case it goes.
class matchthese : public GameEntity {
 public:
  matchthese() : GameEntity(kind_matchthese) {}

  void on_create() override;

 private:
  void create_icons(const std::vector<int>& colours);
};

}  // namespace bonbonia
