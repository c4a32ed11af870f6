#pragma once

namespace bonbonia {

class Entity;
class Game;
class LevelControl;

// What the board hands up to, or asks of, the level's rules, panels and HUD and the developer
// tools, which sit above it. The scene that builds the controller fills these in; an empty hook
// does nothing and answers no.
struct LevelHooks {
  void (*create_start_panel)(Game& game) = nullptr;    // the panel every attempt opens with
  bool (*start_panel_up)(const Game& game) = nullptr;  // that panel is still there
  bool (*end_panel_up)(const Game& game) = nullptr;    // the attempt's end panel is there
  void (*move_counted)(Game& game) = nullptr;          // a swap made a move: the HUD shows it
  // The HUD's icon of a colour goal, where a cleared block of that colour flies; null for none.
  const Entity* (*colour_goal_icon)(const Game& game, int colour) = nullptr;
  void (*completion_poll)(LevelControl& control) = nullptr;    // judges the attempt
  void (*seconds_countdown)(LevelControl& control) = nullptr;  // the level clock
  void (*block_right_release)(Entity& block) = nullptr;  // the effect preview and block editor
};

}  // namespace bonbonia
