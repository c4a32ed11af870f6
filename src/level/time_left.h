#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `timeleft`: seconds left on its plaque. Once a second it looks whether fewer than 10 are left;
// from then on it pulses every 50 frames until the clock reaches 0. Only on levels with a time
// limit.
class TimeLeft : public GameEntity {
 public:
  TimeLeft() : GameEntity(kind_time_left) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;

  enum Timer { check = 0, pulse = 5, shrink = 6 };

  // The clock has stopped: no more checks or pulses.
  void stop_pulsing();
};

}  // namespace bonbonia
