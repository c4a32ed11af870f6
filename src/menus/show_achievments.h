#pragma once

#include "menus/game_service_button.h"

namespace bonbonia {

// Opens the game service's achievements screen, signing in first when needed.
class show_achievments : public game_service_button {
 public:
  show_achievments() : game_service_button(kind_show_achievments) {}

  void on_create() override;

 protected:
  std::string_view event_name() const override { return "User_clicked_show_achievements"; }
  void open() override;
};

}  // namespace bonbonia
