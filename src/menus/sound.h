#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// The fan's sound switch.
class sound : public set_master {
 public:
  sound() : set_master(kind_sound, 2, 20) {}
  void on_release() override;

 protected:
  const int* switch_shown() const override { return &gs().sound_enabled; }
};

}  // namespace bonbonia
