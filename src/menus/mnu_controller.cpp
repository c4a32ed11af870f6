#include "menus/mnu_controller.h"

namespace bonbonia {

void MnuController::on_key(InputEvent::Key key) {
  // With the settings panel down, Escape closes the panel instead.
  if (key == InputEvent::Key::escape && scene().count(kind_show_settings_select) == 0) {
    game().quit_requested = true;
  }
}

}  // namespace bonbonia
