/*
 * Fills in the terms for selling moves; ContinueOffer does the rest.
 */
#include "level/coins_for_moves.h"

namespace bonbonia {
namespace {

// Must outlive the offer, which keeps only a reference.
constexpr OfferTerms kMoves{.gain_caption = "+5 Moves",
                            .first_pulse = 30,
                            .extra_moves = 5,
                            .extra_seconds = 0,
                            .warns_when_short = false};

}  // namespace

CoinsForMoves::CoinsForMoves() : ContinueOffer(kind_coins_for_moves, kMoves) {}

}  // namespace bonbonia
