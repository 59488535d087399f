#pragma once

#include <string>

namespace rollwell {

struct TableState;

// Settles every bet of the seat, books commissions and totals,
// notes the human's result for the sentence, moves line bets onto the
// number rolled and turns the odds back on. Counts the seat's money on the
// table (only the human's on a table that does not count the computers')
// and shows it when the seat is on show.
void settleSeat(TableState& state, int seat);
// Takes every seat's place, buy and right odds bets and pass/come bets on
// numbers when a seven ends a point; runs before any seat is settled.
void sevenOutSweep(TableState& state);
// Counts the seat's money on the table; the seat on show shows it, checked
// against the human's session bankroll.
void showMoneyOnTable(TableState& state, int seat);
// showMoneyOnTable for money already counted.
void showCountedMoneyOnTable(TableState& state, int seat);
// The results panel's texts of one seat for the roll: its win or loss lines,
// each followed by a line break, or "No winners this roll." ("No losers ...").
std::string winnersText(const TableState& state, int seat);
std::string losersText(const TableState& state, int seat);

}  // namespace rollwell
