#pragma once

#include <string_view>

#include "engine/money.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

// A decided bet of a seat: adds to this roll's winnings or losses, writes
// the result line and records the decision. Inline, as every decided bet of
// every seat comes through here.

inline void recordDecision(TableState& state, int seat, int line, Money stake, Money won, Money lost) {
    state.decisions.add(seat, {line, stake, won, lost});
}

// The seat's booking of this roll's row.
inline RowBooking& bookingNow(TableState& state, int seat) { return state.seat(seat).bookRow(state.rollIndex()); }

inline void bookWin(TableState& state, int seat, int line, std::string_view label, Money payoff, Money stake) {
    bookingNow(state, seat).won += payoff;
    if (state.keepsResultLines) writeWinLine(state.winLines.write(line, seat), label, payoff, stake);
    recordDecision(state, seat, line, stake, payoff, Money{});
}

// A payoff that is a fraction of the stake: booked rounded, written exact.
inline void bookQuotientWin(TableState& state, int seat, int line, std::string_view label, double payoff,
                            Money stake) {
    const Money booked = Money::fromDouble(payoff);
    bookingNow(state, seat).won += booked;
    if (state.keepsResultLines) writeWinLine(state.winLines.write(line, seat), label, payoff, stake);
    recordDecision(state, seat, line, stake, booked, Money{});
}

// A bet pushed: its stake comes back, neither won nor lost, and the
// decision counts as a bet that returned its stake.
inline void bookPush(TableState& state, int seat, int line, std::string_view label, Money stake) {
    if (state.keepsResultLines) writeTotalLine(state.winLines.write(line, seat), label, stake);
    recordDecision(state, seat, line, stake, Money{}, Money{});
}

inline void bookLoss(TableState& state, int seat, int line, std::string_view label, Money stake) {
    bookingNow(state, seat).lost += stake;
    if (state.keepsResultLines) writeLossLine(state.lossLines.write(line, seat), label, stake);
    recordDecision(state, seat, line, stake, Money{}, stake);
}

}  // namespace rollwell
