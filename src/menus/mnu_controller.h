#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `mnu_controller`: the main menu's controller. Our runtime has one view, always on, so it has
// nothing to set up; it is where Escape (a phone's Back) leaves the game from the menu.
class MnuController : public GameEntity {
 public:
  MnuController() : GameEntity(kind_mnu_controller) {}

  void on_key(InputEvent::Key key) override;
};

}  // namespace bonbonia
