#pragma once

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
    // The stake this payoff wins `win` for, rounded to Money.
    Money stakeFor(Money win) const { return Money::fromDouble(win.toDouble() * per / times); }
};

}  // namespace rollwell
