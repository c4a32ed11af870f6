#include "level/medal_stars.h"

#include "core/fonts.h"

namespace bonbonia {

void medal_stars::on_draw(Canvas& canvas) {
  // A soft shadow keeps the white line readable on the panel's light face.
  constexpr Colour kShadow{90, 20, 60, 200};
  constexpr const char* kText = "New Highscore for Level";
  canvas.text(kText, x + 2, y + 2, TextStyle{font_medium, kShadow, HAlign::centre, VAlign::middle});
  canvas.text(kText, x, y, TextStyle{font_medium, kWhite, HAlign::centre, VAlign::middle});
}

}  // namespace bonbonia
