#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `level_button`: one level on the city map: locked, open, or won with its stars; the next level to
// play pulses. A release on an open one plays it.
class LevelButton : public GameEntity {
 public:
  explicit LevelButton(int index) : GameEntity(kind_level_button), objindex(index) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_timer(int timer) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { look_up = 0, pulse = 1, pulse_end = 2 };

  int objindex;  // the level number, 0 none
};

// The button picture of level n for these saved stars and highest unlocked level:
// 0 locked, 1 open without stars, 2..4 one to three stars.
int level_button_picture(int n, int stars, int level);

}  // namespace bonbonia
