#pragma once

#include <string_view>

#include "engine/money.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

// A decided bet of the current seat: adds to this roll's winnings or losses,
// writes the result line and records the decision. Inline, as every decided
// bet of every seat comes through here.

inline void recordDecision(TableState& state, int line, Money stake, Money won, Money lost) {
    state.decisions.add(state.currentSeat, {line, stake, won, lost});
}

inline void bookWin(TableState& state, int line, std::string_view label, Money payoff, Money stake) {
    state.wonNow() += payoff;
    if (state.keepsResultLines) writeWinLine(state.newWinLine(line), label, payoff, stake);
    recordDecision(state, line, stake, payoff, Money{});
}

// A payoff that is a fraction of the stake: booked rounded, written exact.
inline void bookQuotientWin(TableState& state, int line, std::string_view label, double payoff, Money stake) {
    const Money booked = Money::fromDouble(payoff);
    state.wonNow() += booked;
    if (state.keepsResultLines) writeWinLine(state.newWinLine(line), label, payoff, stake);
    recordDecision(state, line, stake, booked, Money{});
}

inline void bookLoss(TableState& state, int line, std::string_view label, Money stake) {
    state.lostNow() += stake;
    if (state.keepsResultLines) writeLossLine(state.newLossLine(line), label, stake);
    recordDecision(state, line, stake, Money{}, stake);
}

}  // namespace rollwell
