#pragma once

#include <vector>

#include "engine/money.h"

namespace rollwell {

class RollHistory;

// One roll on the bankroll chart: the seat's result over the rolls up to it,
// and whether the shooter sevened out on it.
struct RunningResult {
    Money total;
    bool sevenOut = false;
};

// The seat's running result after each recorded roll, rolls 1 to `lastRoll`
// (element 0 is roll 1); empty for a seat the table does not have.
std::vector<RunningResult> runningResults(const RollHistory& history, int lastRoll, int seat);

}  // namespace rollwell
