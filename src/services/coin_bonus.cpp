/*
 * Passes a coin bonus to the scene's coin counter; without a counter the call does nothing.
 */
#include "services/coin_bonus.h"

#include "core/game.h"
#include "core/kinds.h"

namespace bonbonia {

void tweeted_so_give_me_a_bonus(Game& game, int coins) {
  if (auto* counter = dynamic_cast<CoinCounter*>(game.scene().first(kind_display_coins))) {
    counter->count_in_bonus(coins);
  }
}

}  // namespace bonbonia
