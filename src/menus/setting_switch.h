#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `setting_switch`: a switch of the menu's settings panel for one way of reading input, "Tap to
// swap" or "Pause when the window loses focus" (the desktop's only). Saved at once; it rides
// with the panel and goes with it.
class SettingSwitch : public GameEntity {
 public:
  enum Which { tap_to_swap = 0, pause_on_focus_loss = 1 };

  SettingSwitch(EntityId owner, Which setting, double rise)
      : GameEntity(kind_setting_switch), panel(owner), which(setting), above(rise) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_release() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  EntityId panel;  // its showsettings_select
  Which which;     // the setting it switches
  double above;    // how far above the panel's position it rides

 private:
  int& setting() const;
};

}  // namespace bonbonia
