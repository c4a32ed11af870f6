#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The maker's logo text shown on the splash: our initials.
inline constexpr std::string_view kMakerLogoText = "BG";
// Frames the splash lasts before the main menu.
inline constexpr int kSplashFrames = 150;

// `loader`: the splash scene's one entity: runs the launch sequence, bounces the maker's logo text
// in from above and goes on to the main menu.
class Loader : public GameEntity {
 public:
  Loader() : GameEntity(kind_loader) {}

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int tick = 0;  // frames shown so far
};

}  // namespace bonbonia
