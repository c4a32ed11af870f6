#include "level/level_hud.h"

#include "core/game_entity.h"
#include "level/Moves_show.h"
#include "level/TargetScore.h"
#include "level/display_coins.h"
#include "level/level_show.h"
#include "level/main_score_total.h"
#include "level/match_special.h"
#include "level/matchthese.h"
#include "level/number_stars.h"
#include "level/timeleft.h"

namespace bonbonia {
namespace {

// The top band, y 0 to 215. While the end panel is up its large stars stand over the band's
// lower part: the left and right ones cover x 45..195 and 525..675 from y 165 down, the centre
// one x 285..435 from y 125 down. The HUD keeps above them: moves, level header and seconds in
// the top row; the overall score stacked under the moves; the total stars under the header;
// target and coins under the seconds, high enough that the counter the panel's coins fly to
// stays clear even of a star swelling as it lights.
struct Place {
  double x;
  double y;
};
constexpr Place kMoves{.x = 113, .y = 37};
constexpr double kHeaderY = 38;
constexpr Place kSeconds{.x = 650, .y = 37};
constexpr Place kScore{.x = 110, .y = 133};
constexpr Place kStars{.x = 372, .y = 86};
constexpr Place kTarget{.x = 515, .y = 104};
constexpr Place kCoins{.x = 667, .y = 104};

}  // namespace

void create_level_hud(Game& game) {
  spawn<Moves_show>(game, kMoves.x, kMoves.y);
  spawn<level_show>(game, kCanvasWidth / 2, kHeaderY);
  spawn<timeleft>(game, kSeconds.x, kSeconds.y);
  spawn<TargetScore>(game, kTarget.x, kTarget.y);
  spawn<main_score_total>(game, kScore.x, kScore.y);
  spawn<number_stars>(game, kStars.x, kStars.y);
  spawn<matchthese>(game, kCanvasWidth / 2, kGoalRowY);
  spawn<match_special>(game, 655, kGoalRowY);
  // Last, as before: ids in scenario dumps stay as they were.
  spawn<display_coins>(game, kCoins.x, kCoins.y);
}

}  // namespace bonbonia
