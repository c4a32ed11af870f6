#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The main menu's title. The header makes its banner, which drops below it; both pulse now
// and then.
class mainheader : public GameEntity {
 public:
  explicit mainheader(int image = 0) : GameEntity(kind_mainheader), picture(image) {}

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  int picture;  // 0 header, 1 banner
};

}  // namespace bonbonia
