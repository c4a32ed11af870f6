#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `mainheader`: the main menu's title. The header makes its banner, which drops below it; both
// pulse now and then.
class MainHeader : public GameEntity {
 public:
  explicit MainHeader(int image = 0) : GameEntity(kind_main_header), picture(image) {}

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { drop = 0, pulse = 1, pulse_end = 2 };

  int picture;  // 0 header, 1 banner
};

}  // namespace bonbonia
