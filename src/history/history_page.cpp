/*
 * Turns recorded rolls into what the history window shows. openHistory recomputes every seat's
 * running total row by row, and historyPage formats one roll for one seat.
 */
#include "history/history_page.h"

#include <algorithm>

#include "base/character_voices.h"

namespace rollwell {

bool openHistory(RollHistory& history, const TableState& state) {
    if (state.rollNumber == 0) {
        dealerSays(history.speech(), "There is no history yet.");
        return false;
    }
    PerSeat<Money> running{};
    // Bounded by the history's last row as well, so the loop only visits rows up to lastRow even
    // when the roll number has run past it.
    const int last = std::min(state.rollNumber, history.lastRow());
    for (int k = 1; k <= last; ++k) {
        HistoryRoll& roll = *history.row(k);
        for (int seat = 0; seat < seatCount; ++seat) {
            // Totals accumulate from row 1: results 5, -10 and 20 give totals 5, -5 and 15.
            running[seat] += roll.rollResult[seat];
            roll.total[seat] = running[seat];
        }
    }
    return true;
}

int historySliderMaximum(const TableState& state) { return std::min(state.rollNumber, state.historyCapacity); }

HistoryPage historyPage(const RollHistory& history, int rollNumber, int seat) {
    const HistoryRoll* roll = history.row(rollNumber);
    if (!roll || !isSeatIndex(seat)) return {};
    HistoryPage page;
    page.roll = std::to_string(rollNumber);
    page.dice = roll->dice;
    page.resultsAllRolls = roll->total[seat].dollarText();
    // The dice total as text: dice 3 and 4 show "7".
    page.pointRolled = std::to_string(roll->dice.die1 + roll->dice.die2);
    page.resultsThisRoll = roll->rollResult[seat].dollarText();
    page.betsInPlay = roll->betsInPlay[seat].empty() ? "No bets in play" : roll->betsInPlay[seat];
    page.betsWon = roll->betsWon[seat];
    page.betsLost = roll->betsLost[seat];
    return page;
}

}  // namespace rollwell
