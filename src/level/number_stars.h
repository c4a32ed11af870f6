#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `number_stars`: the stars won over all levels, on its plaque. It stands in the level scene and in
// the main menu, wherever a scene places it.
class NumberStars : public GameEntity {
 public:
  NumberStars() : GameEntity(kind_number_stars) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace bonbonia
