/*
 * Books a decided bet of state.currentSeat into this roll's totals. A win adds its payoff to
 * wonNow and a loss adds its stake to lostNow. Each writes a result line when keepsResultLines is
 * set, and announceDecision then tells the listeners.
 */
#include "engine/bookings.h"

#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

void announceDecision(TableState& state, int line, Money stake, Money won, Money lost) {
    state.listeners.betDecided(state.currentSeat, line, stake, won, lost);
}

void bookWin(TableState& state, int line, std::string_view label, Money payoff, Money stake) {
    state.wonNow() += payoff;
    if (state.keepsResultLines) writeWinLine(state.newWinLine(line), label, payoff, stake);
    announceDecision(state, line, stake, payoff, Money{});
}

void bookQuotientWin(TableState& state, int line, std::string_view label, double payoff, Money stake) {
    // The total takes the payoff rounded to a ten-thousandth, while the result line gets the exact
    // double.
    const Money booked = Money::fromDouble(payoff);
    state.wonNow() += booked;
    if (state.keepsResultLines) writeWinLine(state.newWinLine(line), label, payoff, stake);
    announceDecision(state, line, stake, booked, Money{});
}

void bookLoss(TableState& state, int line, std::string_view label, Money stake) {
    state.lostNow() += stake;
    if (state.keepsResultLines) writeLossLine(state.newLossLine(line), label, stake);
    announceDecision(state, line, stake, Money{}, stake);
}

}  // namespace rollwell
