#pragma once

#include "menus/menu_button.h"

namespace bonbonia {

// `gotoLevelroom`: "Levels": opens the city map.
class GotoLevelRoom : public MenuButton {
 public:
  GotoLevelRoom() : MenuButton(kind_goto_level_room) {}

 protected:
  std::string_view caption() const override { return "Levels"; }
  void go() override { game().goto_scene("levelselectroom"); }
};

}  // namespace bonbonia
