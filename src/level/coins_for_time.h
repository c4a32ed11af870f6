#pragma once

#include "level/continue_offer.h"

namespace bonbonia {

// `Coins_for_time`: "+30 Seconds" for 50 coins, offered when the level ran out of time; the level
// clock starts again.
class CoinsForTime : public ContinueOffer {
 public:
  CoinsForTime();
};

}  // namespace bonbonia
