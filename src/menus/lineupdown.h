#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A stretch of the map's path down to the button below; `stretchy` draws it 1.3 times as tall.
class lineupdown : public GameEntity {
 public:
  explicit lineupdown(int stretchy) : GameEntity(kind_lineupdown), stretchy(stretchy) {}
  void on_create() override;
  void report_fields(FieldReport& out) const override;

  int stretchy;
};

}  // namespace bonbonia
