#pragma once

#include <array>

#include "engine/money.h"

namespace rollwell {

// A payoff ratio "pays times : per".
struct Ratio {
    int times;
    int per;
    // The exact quotient stake × times / per, as the result lines write it.
    double of(Money stake) const { return stake.toDouble() * times / per; }
    // The same rounded to Money (nearest ten-thousandth, ties to even).
    Money moneyOf(Money stake) const { return Money::fromDouble(of(stake)); }
};

// By number index 4, 5, 6, 8, 9, 10.
inline constexpr std::array<Ratio, 6> trueOdds{{{2, 1}, {3, 2}, {6, 5}, {6, 5}, {3, 2}, {2, 1}}};
inline constexpr std::array<Ratio, 6> placeOdds{{{9, 5}, {7, 5}, {7, 6}, {7, 6}, {7, 5}, {9, 5}}};

}  // namespace rollwell
