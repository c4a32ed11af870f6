#pragma once

namespace bonbonia {

class Game;
class GameEntity;

// The developer tools stand in one row between the board's lowest row and the score bar, so
// they never cover a cell.
inline constexpr double kToolRowY = 995;
inline constexpr double kToolRowX = 40;
inline constexpr double kToolGap = 64;
inline constexpr double kToolScale = 0.66;  // a block's picture in the row

// Every developer tool of the level scene, in its place in the row; outside developer mode all
// but the tween test leave at once.
void create_developer_tools(Game& game);

// Run first by each tool's creation: outside developer mode the tool removes itself. True when
// it stays.
bool stays_in_developer_mode(GameEntity& tool);

}  // namespace bonbonia
