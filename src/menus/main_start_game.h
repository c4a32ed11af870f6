#pragma once

#include "menus/menu_button.h"

namespace bonbonia {

// "Start" on a first run, "Continue" after: plays the highest unlocked level, and starts a tune.
class MainStartGame : public MenuButton {
 public:
  MainStartGame() : MenuButton(kind_main_start_game) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { pulse = 0, pulse_end = 1 };

 protected:
  std::string_view caption() const override;
  void released() override;
  void go() override;
};

}  // namespace bonbonia
