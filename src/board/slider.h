#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `slider`: the beam of a firing line special: runs from the special to the edge of the board,
// leaving a trail of sparks and dimming the blocks it is clearing.
class Slider : public GameEntity {
 public:
  // Starts at rest; the speed (pixels per frame) is taken one frame later.
  Slider(double speed_x, double speed_y)
      : GameEntity(kind_slider), run_hspeed_(speed_x), run_vspeed_(speed_y) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { run = 0 };  // takes its speed
  void on_step() override;

 private:
  void dim_block_under();
  bool block_ahead() const;

  double run_hspeed_;
  double run_vspeed_;
};

}  // namespace bonbonia
