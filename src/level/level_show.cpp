#include "level/level_show.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"

namespace bonbonia {

void level_show::on_create() {
  x = kCanvasWidth / 2;
}

void level_show::on_draw(Canvas& canvas) {
  canvas.sprite(sprites::levelheader, 0, SpriteDraw{kCanvasWidth / 2 - 30, y});
  TextStyle style{font_myFont, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.7;
  canvas.text(Label().add(gs().current_level).view(), kCanvasWidth / 2 + 70, y, style);
}

}  // namespace bonbonia
