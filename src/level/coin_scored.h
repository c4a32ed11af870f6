#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `coin_scored`: a coin won on the end panel: it shows, grows and settles, then flies to the
// scene's coin counter, which credits it when it arrives. With no counter in the scene it stays
// put.
class CoinScored : public GameEntity {
 public:
  CoinScored() : GameEntity(kind_coin_scored) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { fly = 0, appear = 5, settle = 6 };

  // Shows, and leaves for the counter, `frames` from now.
  void appear_in(int frames) { set_timer(appear, frames); }
  void fly_in(int frames) { set_timer(fly, frames); }
};

}  // namespace bonbonia
