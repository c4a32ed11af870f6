#pragma once

#include "level/continue_offer.h"

namespace bonbonia {

// "+5 Moves" for 50 coins, offered when the level ran out of moves. The seconds, if the level
// has them, stay stopped.
class Coins_for_moves : public continue_offer {
 public:
  Coins_for_moves();
};

}  // namespace bonbonia
