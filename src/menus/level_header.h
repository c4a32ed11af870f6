#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

// `level_header`: the city map's header, and the banner with the city's name that drops out of it.
// A release on either shows level 1's stars in a plain message box.
class LevelHeader : public GameEntity {
 public:
  // Picture 2 is the header, 3 the name banner.
  explicit LevelHeader(int image = 2, std::string extra = "")
      : GameEntity(kind_level_header), picture(image), extra_text(std::move(extra)) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { drop = 0 };

  int picture;
  std::string extra_text;  // the city name, on the banner
};

}  // namespace bonbonia
