/*
 * Opens the leaderboard when the game service is available and otherwise asks a signed-out player
 * to sign in.
 */
#include "menus/show_highescores.h"

#include "core/sprites.h"

namespace bonbonia {

void show_highescores::on_create() {
  set_sprite(&sprites::show_highescores);
  game_service_button::on_create();
}

void show_highescores::open() {
  Services& services = game().services;
  // Signed in but unavailable: the release does nothing.
  if (services.game_service_available()) {
    services.show_leaderboard_screen();
  } else if (!services.signed_in()) {
    services.sign_in();
  }
}

}  // namespace bonbonia
