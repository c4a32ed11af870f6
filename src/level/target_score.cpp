/*
 * Draws the plaque with the level's target score, read from the game state at each draw, so no
 * copy needs updating.
 */
#include "level/target_score.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "level/level_hud.h"

namespace bonbonia {

void TargetScore::on_create() {
  set_sprite(&sprites::target_score);
}

void TargetScore::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_my_font2, kWhite, HAlign::centre, VAlign::middle};
  // Multiplying by xscale keeps the number in proportion when the plaque is scaled.
  style.scale = kPlaqueNumberScale * xscale;
  canvas.text(Label().add(gs().level_target_score).view(), x + 12, y + 15, style);
}

}  // namespace bonbonia
