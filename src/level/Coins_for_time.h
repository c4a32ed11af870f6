#pragma once

#include "level/continue_offer.h"

namespace bonbonia {

// "+30 Seconds" for 50 coins, offered when the level ran out of time; the level clock starts
// again.
class Coins_for_time : public continue_offer {
 public:
  Coins_for_time();
};

}  // namespace bonbonia
