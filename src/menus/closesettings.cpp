#include "menus/closesettings.h"

#include "core/sprites.h"
#include "menus/showsettings_select.h"

namespace bonbonia {

void closesettings::on_create() {
  set_sprite(&sprites::closesettings);
  depth = -210;
}

void closesettings::on_release() {
  // The panel removes this button as it starts back up.
  if (auto* p = scene().find_as<showsettings_select>(panel)) {
    p->close();
  } else {
    scene().remove(*this);
  }
}

void closesettings::report_fields(FieldReport& out) const {
  out.field("panel", panel);
}

}  // namespace bonbonia
