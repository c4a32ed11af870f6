#include "menus/show_achievements.h"

#include "core/sprites.h"

namespace bonbonia {

void ShowAchievements::on_create() {
  set_sprite(&sprites::show_achievements);
  GameServiceButton::on_create();
}

// Not signed in: this release only asks to sign in.
void ShowAchievements::open() {
  Services& services = game().services;
  if (!services.signed_in()) {
    services.sign_in();
  } else if (services.game_service_available()) {
    services.show_achievements_screen();
  }
}

}  // namespace bonbonia
