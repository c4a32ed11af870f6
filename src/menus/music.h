#pragma once

#include "menus/set_master.h"

namespace bonbonia {

// The fan's music switch.
class music : public set_master {
 public:
  music() : set_master(kind_music, 1, 15) {}
  void on_release() override;

 protected:
  const int* switch_shown() const override { return &gs().music_enabled; }
};

}  // namespace bonbonia
