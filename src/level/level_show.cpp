#include "level/level_show.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"

namespace bonbonia {
namespace {

constexpr double kNumberDx = 100;  // the header's dark box for the number

}  // namespace

void level_show::on_draw(Canvas& canvas) {
  canvas.sprite(sprites::levelheader, 0, SpriteDraw{x, y});
  TextStyle style{font_myFont, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.7;
  canvas.text(Label().add(gs().current_level).view(), x + kNumberDx, y, style);
}

}  // namespace bonbonia
