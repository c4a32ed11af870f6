#pragma once

#include "menus/game_service_button.h"

namespace bonbonia {

// Opens the game service's leaderboard screen, signing in first when needed.
class show_highescores : public game_service_button {
 public:
  show_highescores() : game_service_button(kind_show_highescores) {}

  void on_create() override;

 protected:
  std::string_view event_name() const override { return "User_clicked_show_highscores"; }
  void open() override;
};

}  // namespace bonbonia
