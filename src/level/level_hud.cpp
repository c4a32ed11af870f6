#include "level/level_hud.h"

#include "core/game_entity.h"
#include "level/Moves_show.h"
#include "level/TargetScore.h"
#include "level/level_show.h"
#include "level/main_score_total.h"
#include "level/match_special.h"
#include "level/matchthese.h"
#include "level/number_stars.h"
#include "level/timeleft.h"

namespace bonbonia {
namespace {

// The top band, y 0 to 215, in two rows. The coin counter's place is the second row's right
// end, about (655, 165).
constexpr double kTopRowY = 52;
constexpr double kSecondRowY = 165;

}  // namespace

void create_level_hud(Game& game) {
  spawn<Moves_show>(game, 115, kTopRowY);
  spawn<level_show>(game, kCanvasWidth / 2, kTopRowY);
  spawn<timeleft>(game, 640, kTopRowY);
  spawn<TargetScore>(game, 85, kSecondRowY);
  spawn<main_score_total>(game, kCanvasWidth / 2, kSecondRowY + 3);
  spawn<number_stars>(game, 560, kSecondRowY);
  spawn<matchthese>(game, kCanvasWidth / 2, kGoalRowY);
  spawn<match_special>(game, 655, kGoalRowY);
}

}  // namespace bonbonia
