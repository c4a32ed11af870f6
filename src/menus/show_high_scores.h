#pragma once

#include "menus/game_service_button.h"

namespace bonbonia {

// `show_highescores`: opens the game service's leaderboard screen, signing in first when needed.
class ShowHighScores : public GameServiceButton {
 public:
  ShowHighScores() : GameServiceButton(kind_show_high_scores) {}

  void on_create() override;

 protected:
  std::string_view event_name() const override { return "User_clicked_show_highscores"; }
  void open() override;
};

}  // namespace bonbonia
