#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A coin won on the end panel: it shows, grows and settles, then flies to the coin counter,
// which credits it when it arrives.
class coin_scored : public GameEntity {
 public:
  coin_scored() : GameEntity(kind_coin_scored) {}

  void on_create() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  // The coin counter it flies to; its creator sets it (none: the coin stays where it is).
  EntityId counter = kNoEntity;
};

}  // namespace bonbonia
