#pragma once

#include <array>

#include "engine/bet_catalogue.h"
#include "engine/ratio.h"

namespace rollwell {

// The payoffs of a number group's six kinds, by number index 4, 5, 6, 8, 9, 10.
constexpr std::array<Ratio, 6> payoffsFrom(BetKind first) {
    std::array<Ratio, 6> pays{};
    for (int i = 0; i < 6; ++i) pays[static_cast<std::size_t>(i)] = factsOf(catalogue::kindAt(first, i)).payoff;
    return pays;
}

// What buy bets and odds pay (the true odds), and place bets.
inline constexpr std::array<Ratio, 6> trueOdds = payoffsFrom(BetKind::buy4);
inline constexpr std::array<Ratio, 6> placeOdds = payoffsFrom(BetKind::place4);

}  // namespace rollwell
