/*
 * Shows the leaderboard whenever the service is available; failing that, it asks for sign-in, or
 * does nothing if already signed in.
 */
#include "menus/show_high_scores.h"

#include "core/sprites.h"

namespace bonbonia {

void ShowHighScores::on_create() {
  set_sprite(&sprites::show_high_scores);
  GameServiceButton::on_create();
}

void ShowHighScores::open() {
  Services& services = game().services;
  if (services.game_service_available()) {
    services.show_leaderboard_screen();
  } else if (!services.signed_in()) {
    services.sign_in();
  }
}

}  // namespace bonbonia
