#pragma once

#include "menus/game_service_button.h"

namespace bonbonia {

// `show_achievments`: opens the game service's achievements screen, signing in first when needed.
class ShowAchievements : public GameServiceButton {
 public:
  ShowAchievements() : GameServiceButton(kind_show_achievements) {}

  void on_create() override;

 protected:
  std::string_view event_name() const override { return "User_clicked_show_achievements"; }
  void open() override;
};

}  // namespace bonbonia
