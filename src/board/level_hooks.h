#pragma once

namespace bonbonia {

class Entity;
class Game;

// What the level controller hands up to the level's rules and panels, which sit above the
// board. The scene that builds the controller fills these in; an empty hook does nothing.
struct LevelHooks {
  void (*create_start_panel)(Game& game) = nullptr;      // the panel every attempt opens with
  void (*completion_poll)(Entity& control) = nullptr;    // timer 2: judges the attempt
  void (*seconds_countdown)(Entity& control) = nullptr;  // timer 5: the level clock
};

}  // namespace bonbonia
