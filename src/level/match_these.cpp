#include "level/match_these.h"

#include <vector>

#include "core/sprites.h"
#include "level/match_these_icons.h"

namespace bonbonia {
namespace {

constexpr double kIconAbove = 15;
constexpr double kIconSpread = 45;  // either side of the centre, for two goals

}  // namespace

void MatchThese::on_create() {
  set_sprite(&sprites::match_these);
  depth = 10;
  std::vector<int> colours;
  for (int k = 1; k <= 6; ++k) {
    if (gs().level_blocks_to_match[k] > 0) colours.push_back(k);
  }
  Entity* bar = scene().first(kind_score_bar);
  if (bar) bar->y = y;
  if (colours.empty()) {
    scene().remove(*this);
    return;
  }
  x = kCanvasWidth / 3;
  if (bar) bar->x = kCanvasWidth * 2 / 3;
  create_icons(colours);
}

// One or two icons fit the area; with more goals it shows none.
void MatchThese::create_icons(const std::vector<int>& colours) {
  if (colours.size() == 1) {
    spawn<MatchTheseIcons>(game(), x, y - kIconAbove, colours[0]);
  } else if (colours.size() == 2) {
    spawn<MatchTheseIcons>(game(), x - kIconSpread, y - kIconAbove, colours[0]);
    spawn<MatchTheseIcons>(game(), x + kIconSpread, y - kIconAbove, colours[1]);
  }
}

}  // namespace bonbonia
