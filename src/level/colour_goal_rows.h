#pragma once

#include "core/game_state.h"
#include "core/sprites.h"
#include "engine/canvas.h"

namespace bonbonia {

// The panels' list of the level's colour goals: one row a goal, `step` apart from (x, y) down,
// each a caption drawn by `caption(colour, required, text_x, text_y)` and the sweet `icon_dx`
// across from x. Nothing on a level without colour goals.
template <typename Caption>
void draw_colour_goal_rows(Canvas& canvas, const GameState& s, double x, double y, double step,
                           Caption&& caption, double icon_dx = 28, double icon_scale = 0.6) {
  if (s.level_blocks_match_it != 1) return;
  double row_y = y;
  for (int k = 1; k <= 6; ++k) {
    const int required = s.level_blocks_to_match[k];
    if (required == -1) continue;
    caption(k, required, x - 40, row_y - 5);
    SpriteDraw icon{x + icon_dx, row_y + 12};
    icon.xscale = icon.yscale = icon_scale;
    canvas.sprite(sprites::match_items, k, icon);
    row_y += step;
  }
}

}  // namespace bonbonia
