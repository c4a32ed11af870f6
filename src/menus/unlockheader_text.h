#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

// The line under the map's path: what unlocks the next city, or that this one is complete.
// It also decides whether the next-city arrow works.
class unlockheader_text : public GameEntity {
 public:
  unlockheader_text() : GameEntity(kind_unlockheader_text) {}

  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  std::string my_text;
};

}  // namespace bonbonia
