#include "menus/close_settings.h"

#include "core/sprites.h"
#include "menus/show_settings_select.h"

namespace bonbonia {

void CloseSettings::on_create() {
  set_sprite(&sprites::close_settings);
  depth = -210;
}

void CloseSettings::on_release() {
  // The panel removes this button as it starts back up.
  if (auto* p = scene().find_as<ShowSettingsSelect>(panel)) {
    p->close();
  } else {
    scene().remove(*this);
  }
}

void CloseSettings::report_fields(FieldReport& out) const {
  out.field("panel", panel);
}

FocusPlace CloseSettings::focus_place() const {
  if (!visible) return {};
  return {kPanelLayer, true};
}

}  // namespace bonbonia
