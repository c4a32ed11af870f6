#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `closesettings`: the settings panel's close button.
class CloseSettings : public GameEntity {
 public:
  explicit CloseSettings(EntityId owner) : GameEntity(kind_close_settings), panel(owner) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_release() override;
  void report_fields(FieldReport& out) const override;

  EntityId panel;  // its showsettings_select
};

}  // namespace bonbonia
