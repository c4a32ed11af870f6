#include "services/adverts.h"

#include "core/game.h"

namespace bonbonia {
namespace {

constexpr int kFirstAdvertLevel = 4;
constexpr int kLastEvenOnlyLevel = 40;

}  // namespace

int okay_to_show_advert_in_level(Game& game) {
  const GameState& s = game.state;
  if (s.debugmode == 1) return 0;
  const int level = s.current_level;
  if (level > kLastEvenOnlyLevel) return game.random().range(0, 2) != 0 ? 1 : 0;
  if (level >= kFirstAdvertLevel) return level % 2 == 0 ? 1 : 0;
  return 0;
}

void show_interstitial_if_ready(Game& game) {
  if (game.state.debugmode == 1) return;
  if (game.services.interstitial_status() == "ready") game.services.show_interstitial();
}

}  // namespace bonbonia
