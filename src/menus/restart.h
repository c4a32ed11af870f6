#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// The fan's restart button: the level starts over.
class restart : public set_master {
 public:
  restart() : set_master(kind_restart, 4, 5) {}
  void on_release() override;
};

}  // namespace bonbonia
