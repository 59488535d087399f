#pragma once

#include <string>

#include "history/roll_history.h"

namespace rollwell {

// What the history window shows for one roll and one seat.
struct HistoryPage {
    std::string roll;            // fxl_roll: the roll number
    HistoryDice dice;
    std::string resultsAllRolls; // fxl_history(0): the seat's results up to this roll
    std::string pointRolled;     // fxl_history(1): the dice total
    std::string resultsThisRoll; // fxl_history(2)
    std::string betsInPlay;      // "No bets in play" when the seat had none
    std::string betsWon;
    std::string betsLost;
};

// The "History" button. Without a recorded roll the dealer says "There is no
// history yet." and the window stays shut (false); otherwise the running
// results of every seat are worked out afresh for the window.
bool openHistory(RollHistory& history, const TableState& state);
// The slider runs from 1 to the last roll, held at the capacity.
int historySliderMaximum(const TableState& state);
// An empty page for a roll or seat the history does not hold.
HistoryPage historyPage(const RollHistory& history, int rollNumber, int seat);

}  // namespace rollwell
