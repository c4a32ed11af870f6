#include "level/number_stars.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "level/level_hud.h"
#include "services/game_service.h"

namespace bonbonia {

void NumberStars::on_create() {
  set_sprite(&sprites::number_stars);
}

// The main menu's help bubble about stars belongs to the menu; here the tap is only counted.
void NumberStars::on_release() {
  send_game_event(game(), "Strange_user_clicked_stars");
}

void NumberStars::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_my_font2, kWhite, HAlign::centre, VAlign::middle};
  style.scale = kPlaqueNumberScale;
  canvas.text(Label().add(gs().total_stars_attained).view(), x + 5, y + 14, style);
}

FocusPlace NumberStars::focus_place() const {
  if (!visible || game().scene_name() != "menu_room") return {};
  return {kSceneLayer, false};
}

}  // namespace bonbonia
