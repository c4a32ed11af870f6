#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `Hint_timer`: counts idle ticks and, once the player has been idle long enough and the board is
// at rest, looks for a move to hint at. One per level scene.
class HintTimer : public GameEntity {
 public:
  HintTimer() : GameEntity(kind_hint_timer) {}

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { tick = 0 };

  // The next idle tick comes `frames` from now; 0 stops the ticks until they are started again.
  void tick_in(int frames) { set_timer(tick, frames); }

  // Something happened on the board: the count starts again and the next tick is 30 frames
  // away, so the next check comes 150 frames from now.
  void restart();

  int track_time = 0;  // idle ticks counted, 0..4; 4 waits for the board to come to rest

 private:
  void look_for_a_move();
};

// The level scene's idle-hint timer, or null outside the level scene.
HintTimer* find_hint_timer(Game& game);

// A block was removed or the no-moves banner came: the idle count restarts.
void restart_idle_hint(Game& game);

// An accepted press on a block: every hint flash goes and the count of idle ticks starts
// again, while the timer keeps its beat.
void clear_hints(Game& game);

}  // namespace bonbonia
