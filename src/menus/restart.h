#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// `restart`: the fan's restart button: the level starts over.
class Restart : public SetMaster {
 public:
  Restart() : SetMaster(kind_restart, 4, 5) {}
  void on_release() override;
};

}  // namespace bonbonia
