#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The settings panel's close button.
class closesettings : public GameEntity {
 public:
  explicit closesettings(EntityId owner) : GameEntity(kind_closesettings), panel(owner) {}

  void on_create() override;
  void on_release() override;
  void report_fields(FieldReport& out) const override;

  EntityId panel;  // its showsettings_select
};

}  // namespace bonbonia
