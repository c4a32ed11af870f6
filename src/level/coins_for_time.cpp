/*
 * Fills in the terms for selling seconds; ContinueOffer does the rest.
 */
#include "level/coins_for_time.h"

namespace bonbonia {
namespace {

// Needs static lifetime, because the offer refers to it without copying.
constexpr OfferTerms kTime{.gain_caption = "+30 Seconds",
                           .first_pulse = 20,
                           .extra_moves = 0,
                           .extra_seconds = 30,
                           .warns_when_short = true};

}  // namespace

CoinsForTime::CoinsForTime() : ContinueOffer(kind_coins_for_time, kTime) {}

}  // namespace bonbonia
