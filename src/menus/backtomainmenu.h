#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The city map's way back to the main menu (also Escape, a phone's Back).
class backtomainmenu : public GameEntity {
 public:
  backtomainmenu() : GameEntity(kind_backtomainmenu) {}

  void on_create() override;
  void on_release() override;
  void on_key(InputEvent::Key key) override;
};

}  // namespace bonbonia
