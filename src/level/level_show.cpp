#include "level/level_show.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"

namespace bonbonia {
namespace {

constexpr double kNumberDx = 100;  // the header's dark box for the number

}  // namespace

void LevelShow::on_draw(Canvas& canvas) {
  canvas.sprite(sprites::level_header, 0, SpriteDraw{x, y});
  TextStyle style{font_my_font, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.7;
  canvas.text(Label().add(gs().current_level).view(), x + kNumberDx, y, style);
}

}  // namespace bonbonia
