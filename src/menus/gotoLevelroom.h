#pragma once

#include "menus/menu_button.h"

namespace bonbonia {

// "Levels": opens the city map.
class gotoLevelroom : public menu_button {
 public:
  gotoLevelroom() : menu_button(kind_gotoLevelroom) {}

 protected:
  std::string_view caption() const override { return "Levels"; }
  void go() override { game().goto_scene("levelselectroom"); }
};

}  // namespace bonbonia
