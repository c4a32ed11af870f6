#include "level/medal_stars.h"

#include "core/fonts.h"

namespace bonbonia {

void medal_stars::on_draw(Canvas& canvas) {
  constexpr Colour kOnFace{122, 26, 86, 255};  // dark plum: reads on the panel's light face
  canvas.text("New Highscore for Level", x, y,
              TextStyle{font_medium, kOnFace, HAlign::centre, VAlign::middle});
}

}  // namespace bonbonia
