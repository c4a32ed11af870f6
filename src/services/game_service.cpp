#include "services/game_service.h"

#include "core/game.h"

namespace bonbonia {

void logon_to_GGS(Game& game) {
  if (game.state.GGS_enabled == 1 && !game.services.signed_in()) game.services.sign_in();
}

void setup_analytics(Game& game) {
  game.services.analytics_screen("GameStart");
}

void send_game_event(Game& game, std::string_view action) {
  game.services.analytics_event("GameEvent", action);
}

}  // namespace bonbonia
