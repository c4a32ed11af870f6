#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `Moves_show`: moves left on its plaque; the number swells for a moment at every move. Only on
// levels with a move limit.
class MovesShow : public GameEntity {
 public:
  MovesShow() : GameEntity(kind_moves_show) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { pulse = 5, pulse_end = 6 };

  double text_size = 1.1;  // number scale: 1.1 until the first move, 1.4 in a pulse, then 1

 private:
  int moves_left() const { return gs().level_moves - gs().moves; }

  int shown_ = 0;  // moves left as this frame shows them
};

// A swap has made a move: the number of moves left swells a moment later.
void pulse_moves_left(Game& game);

}  // namespace bonbonia
