#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `backtomainmenu`: the city map's way back to the main menu (also Escape, a phone's Back).
class BackToMainMenu : public GameEntity {
 public:
  BackToMainMenu() : GameEntity(kind_back_to_main_menu) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_release() override;
  void on_key(InputEvent::Key key) override;
};

}  // namespace bonbonia
