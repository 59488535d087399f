#pragma once

#include <string_view>

#include "engine/money.h"

namespace rollwell {

struct TableState;

// A decided bet of the current seat: adds to this roll's winnings or losses,
// writes the result line and tells the listeners.
void bookWin(TableState& state, int line, std::string_view label, Money payoff, Money stake);
// A payoff that is a fraction of the stake: booked rounded, written exact.
void bookQuotientWin(TableState& state, int line, std::string_view label, double payoff, Money stake);
void bookLoss(TableState& state, int line, std::string_view label, Money stake);
void announceDecision(TableState& state, int line, Money stake, Money won, Money lost);

}  // namespace rollwell
