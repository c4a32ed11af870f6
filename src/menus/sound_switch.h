#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// `sound`: the fan's sound switch.
class SoundSwitch : public SetMaster {
 public:
  SoundSwitch() : SetMaster(kind_sound, 2, 20) {}
  void on_release() override;

 protected:
  const int* switch_shown() const override { return &gs().sound_enabled; }
};

}  // namespace bonbonia
