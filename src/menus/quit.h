#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// `quit`: the fan's quit button: back to the main menu.
class Quit : public SetMaster {
 public:
  Quit() : SetMaster(kind_quit, 3, 10) {}
  void on_release() override;
};

}  // namespace bonbonia
