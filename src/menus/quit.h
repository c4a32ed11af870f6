#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// The fan's quit button: back to the main menu.
class quit : public set_master {
 public:
  quit() : set_master(kind_quit, 3, 10) {}
  void on_release() override;
};

}  // namespace bonbonia
