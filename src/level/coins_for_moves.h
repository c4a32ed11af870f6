#pragma once

#include "level/continue_offer.h"

namespace bonbonia {

// `Coins_for_moves`: "+5 Moves" for 50 coins, offered when the level ran out of moves. The seconds,
// if the level has them, stay stopped.
class CoinsForMoves : public ContinueOffer {
 public:
  CoinsForMoves();
};

}  // namespace bonbonia
