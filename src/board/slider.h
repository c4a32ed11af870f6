#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `slider`: the beam of a firing line special: runs from the special to the edge of the board,
// leaving a trail of sparks and dimming the blocks it is clearing.
class Slider : public GameEntity {
 public:
  // Starts at rest; the speed (pixels per frame) is taken one frame later.
  Slider(double hspeed, double vspeed)
      : GameEntity(kind_slider), run_hspeed_(hspeed), run_vspeed_(vspeed) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;

 private:
  void dim_block_under();
  bool block_ahead() const;

  double run_hspeed_;
  double run_vspeed_;
};

}  // namespace bonbonia
