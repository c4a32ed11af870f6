#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// `music`: the fan's music switch.
class MusicSwitch : public SetMaster {
 public:
  MusicSwitch() : SetMaster(kind_music, 1, 15) {}
  void on_release() override;

 protected:
  const int* switch_shown() const override { return &gs().music_enabled; }
};

}  // namespace bonbonia
