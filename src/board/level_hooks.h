#pragma once

namespace bonbonia {

class Entity;
class Game;

// What the board hands up to the level's rules and panels and to the developer tools, which sit
// above it. The scene that builds the controller fills these in; an empty hook does nothing.
struct LevelHooks {
  void (*create_start_panel)(Game& game) = nullptr;      // the panel every attempt opens with
  void (*completion_poll)(Entity& control) = nullptr;    // timer 2: judges the attempt
  void (*seconds_countdown)(Entity& control) = nullptr;  // timer 5: the level clock
  void (*block_right_release)(Entity& block) = nullptr;  // the effect preview and block editor
};

}  // namespace bonbonia
