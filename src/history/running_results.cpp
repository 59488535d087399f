/*
 * Adds a seat's per-roll results from the history into a running total, one entry per roll, for
 * the bankroll chart.
 */
#include "history/running_results.h"

#include <algorithm>

#include "history/roll_history.h"

namespace rollwell {

std::vector<RunningResult> runningResults(const RollHistory& history, int lastRoll, int seat) {
    std::vector<RunningResult> results;
    if (!isSeatIndex(seat)) return results;
    const int last = std::min(lastRoll, history.lastRow());
    Money running;
    for (int k = 1; k <= last; ++k) {
        const HistoryRoll& roll = *history.row(k);
        // Results of +5 and then -10 give totals of 5 and -5.
        running += roll.rollResult[seat];
        results.push_back({running, roll.sevenOut});
    }
    return results;
}

}  // namespace rollwell
