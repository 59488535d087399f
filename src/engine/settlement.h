#pragma once

namespace rollwell {

struct TableState;

// Settles every bet of the current seat, books commissions and totals,
// writes the human's sentence, moves line bets onto the number rolled and
// turns the odds back on.
void settleSeat(TableState& state);
// Takes every seat's place, buy and right odds bets and pass/come bets on
// numbers when a seven ends a point; runs before any seat is settled.
void sevenOutSweep(TableState& state);
// Money on the table of the current seat, shown and checked against the
// human's session bankroll.
void showMoneyOnTable(TableState& state);
// The winners and losers texts of one seat.
void buildResults(TableState& state, int seat);

}  // namespace rollwell
