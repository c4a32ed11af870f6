#include "level/main_score_total.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "level/level_hud.h"

namespace bonbonia {
namespace {

// The heading sits just over the plaque, whose top is 20 above its reference point.
constexpr double kLabelDy = -41;

}  // namespace

void MainScoreTotal::on_create() {
  set_sprite(&sprites::main_score_total);
}

void MainScoreTotal::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text("SCORE", x, y + kLabelDy,
              TextStyle{font_my_font2, kWhite, HAlign::centre, VAlign::middle});
  TextStyle style{font_my_font2, kWhite, HAlign::centre, VAlign::middle};
  style.scale = kPlaqueNumberScale;
  style.line_spacing = 10;
  style.wrap_width = 900;
  canvas.text(Label().add(gs().game_score).view(), x + 20, y + 5, style);
}

}  // namespace bonbonia
