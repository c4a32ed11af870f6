/*
 * Draws one centred line of text at the entity's position in the panel text colour.
 */
#include "level/medal_stars.h"

#include "core/fonts.h"
#include "level/lvl_over.h"

namespace bonbonia {

void MedalStars::on_draw(Canvas& canvas) {
  canvas.text("New Highscore for Level", x, y,
              TextStyle{font_medium, kOnPanelFace, HAlign::centre, VAlign::middle});
}

}  // namespace bonbonia
