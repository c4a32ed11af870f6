#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

// `unlockheader_text`: the line under the map's path: what unlocks the next city, or that this one
// is complete. It also decides whether the next-city arrow works.
class UnlockHeaderText : public GameEntity {
 public:
  UnlockHeaderText() : GameEntity(kind_unlock_header_text) {}

  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  std::string my_text;
};

}  // namespace bonbonia
