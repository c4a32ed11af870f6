#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

// `level_stars`: the stars earned in the city on screen, out of three a level.
class LevelStars : public GameEntity {
 public:
  LevelStars() : GameEntity(kind_level_stars) {}

  void on_create() override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  std::string stars_text;
};

}  // namespace bonbonia
