#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `lineupdown`: a stretch of the map's path down to the button below; `stretchy` draws it 1.3 times
// as tall.
class LineUpDown : public GameEntity {
 public:
  // A stretchy trail stands this far under the button it leads on from.
  static constexpr double kStretchyBelowItsButton = 50;

  explicit LineUpDown(int stretch) : GameEntity(kind_line_up_down), stretchy(stretch) {}
  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int stretchy;
};

}  // namespace bonbonia
