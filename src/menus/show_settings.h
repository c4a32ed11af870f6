#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `show_settings`: the main menu's cog: drops the settings panel. Its creation (every start of the
// menu) fades the tune to silence, so the next Start brings a new one in.
class ShowSettings : public GameEntity {
 public:
  ShowSettings() : GameEntity(kind_show_settings) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_timer(int timer) override;
  void on_release() override;

  enum Timer { turn = 0, stop_turning = 1 };
};

}  // namespace bonbonia
