#pragma once

namespace bonbonia {

class Game;

// The goal row under the board: the score bar, the colour goals and the cherry goal.
inline constexpr double kGoalRowY = 1105;

// The size of the numbers on the HUD's small plaques (target, coins, stars, overall score):
// digits of the picture font at 18 units tall, readable on a phone held at arm's length.
inline constexpr double kPlaqueNumberScale = 0.85;

// Places the HUD around the board. Its entities read the level's limits and goals when they
// are created, so the level controller (which loads the level) and the score bar come first.
void create_level_hud(Game& game);

}  // namespace bonbonia
