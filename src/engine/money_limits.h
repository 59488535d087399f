#pragma once

#include <cstdint>

#include "engine/money.h"

namespace rollwell {

// The largest amount the game takes from outside as one bet or as a bankroll
// (typed, stored or scripted). No player meets it, and it keeps Money's
// arithmetic far from its ends: a bet this size is 1e10 units, the best
// payoff is 30 to 1, and 48 such bets on each of six seats all paid at once
// come to under 1e14 units a roll, against the 9.2e18 a Money holds.
inline constexpr std::int64_t largestAmountDollars = 1'000'000;
inline constexpr Money largestAmount = Money::dollars(largestAmountDollars);

}  // namespace rollwell
