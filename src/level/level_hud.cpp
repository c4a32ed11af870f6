#include "level/level_hud.h"

#include "core/game_entity.h"
#include "level/display_coins.h"
#include "level/level_show.h"
#include "level/main_score_total.h"
#include "level/match_special.h"
#include "level/match_these.h"
#include "level/moves_show.h"
#include "level/number_stars.h"
#include "level/target_score.h"
#include "level/time_left.h"

namespace bonbonia {
namespace {

// The top band, y 0 to 215. While the end panel is up its large stars stand over the band's
// lower part: the left and right ones cover x 45..195 and 525..675 from y 165 down, the centre
// one x 285..435 from y 125 down. The settings button (96 across) takes the top-left corner on
// levels without seconds and the top-right one on levels without moves, so the seconds and the
// moves hold those corners. The HUD keeps clear of all of them: the level header between the
// corners and the target under it; the overall score under the seconds, right of where the
// button would stand; coins and total stars in a column right of the target, the counter the
// panel's coins fly to high enough to stay clear even of a star swelling as it lights.
struct Place {
  double x;
  double y;
};
constexpr Place kSeconds{.x = 108, .y = 35};
constexpr Place kHeader{.x = 390, .y = 38};
constexpr Place kMoves{.x = 665, .y = 37};
constexpr Place kScore{.x = 167, .y = 133};
constexpr Place kTarget{.x = 366, .y = 85};
constexpr Place kCoins{.x = 548, .y = 85};
constexpr Place kStars{.x = 533, .y = 129};

}  // namespace

void create_level_hud(Game& game) {
  spawn<MovesShow>(game, kMoves.x, kMoves.y);
  spawn<LevelShow>(game, kHeader.x, kHeader.y);
  spawn<TimeLeft>(game, kSeconds.x, kSeconds.y);
  spawn<TargetScore>(game, kTarget.x, kTarget.y);
  spawn<MainScoreTotal>(game, kScore.x, kScore.y);
  spawn<NumberStars>(game, kStars.x, kStars.y);
  spawn<MatchThese>(game, kCanvasWidth / 2, kGoalRowY);
  spawn<MatchSpecial>(game, 655, kGoalRowY);
  // Last, as before: ids in scenario dumps stay as they were.
  spawn<DisplayCoins>(game, kCoins.x, kCoins.y);
}

}  // namespace bonbonia
