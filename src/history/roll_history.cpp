/*
 * Keeps one row per roll number, filled as the game goes. recordDice writes the dice,
 * recordSeatResults writes each seat's result and won and lost lines, and historyDice reads the
 * dice back for saving. row() returns null outside rows 0..capacity + 2, so recording past the end
 * is dropped. clearHistory empties the rows and restarts the roll count.
 */
#include "history/roll_history.h"

#include <algorithm>
#include <stdexcept>

namespace rollwell {

namespace {

// The seat's result lines in line order, each ending in a line break. The
// results panel's "No winners this roll." stays out: the history shows an
// empty list for a seat without results.
void copyLines(std::string& text, const ResultLines& lines, int seat) {
    // Clearing first makes the text the seat's current lines alone.
    text.clear();
    lines.forEachLine(seat, [&](int line) {
        lines.at(line, seat).appendText(text);
        text += '\n';
    });
}

}  // namespace

// Row 0 plus rows 1..capacity + 2; e.g. 1000 gives 1003 rows, lastRow 1002.
RollHistory::RollHistory(int capacity) : rolls_(static_cast<std::size_t>(capacity) + 3) {}

void RollHistory::emptyRows() {
    for (HistoryRoll& roll : rolls_) {
        roll.dice = {};
        for (int seat = 0; seat < seatCount; ++seat) {
            roll.betsInPlay[seat].clear();
            roll.betsWon[seat].clear();
            roll.betsLost[seat].clear();
        }
        roll.rollResult.fill({});
        roll.total.fill({});
        roll.sevenOut = false;
    }
}

void recordDice(RollHistory& history, const TableState& state, bool redDice) {
    if (HistoryRoll* roll = history.row(state.rollNumber)) roll->dice = {state.dice[1], state.dice[2], redDice};
}

void recordSeatResults(RollHistory& history, const TableState& state, int seat) {
    HistoryRoll* roll = history.row(state.rollNumber);
    if (!roll) return;
    roll->rollResult[seat] = state.seat(seat).rollResult;
    // Each seat writes the same table-wide flag, so the last one settled leaves it as the state
    // says.
    roll->sevenOut = state.sevenOut;
    copyLines(roll->betsWon[seat], state.winLines, seat);
    copyLines(roll->betsLost[seat], state.lossLines, seat);
}

std::vector<ThrownDice> historyDice(const RollHistory& history, const TableState& state) {
    std::vector<ThrownDice> dice;
    // The clamp keeps every k within the rows, so row(k) is never null below.
    const int last = std::min(state.rollNumber, history.lastRow());
    for (int k = 1; k <= last; ++k) {
        const HistoryDice& rolled = history.row(k)->dice;
        // The red-dice flag is not saved; only the faces are.
        dice.push_back({rolled.die1, rolled.die2});
    }
    return dice;
}

void clearHistory(RollHistory& history, TableState& state) {
    history.emptyRows();
    // The roll count starts again from 0 along with the emptied rows.
    state.rollNumber = 0;
}

CharacterVoices& RollHistory::speech() const {
    // A logic_error is thrown rather than following a null pointer.
    if (voices == nullptr) throw std::logic_error("the roll history was given no voices");
    return *voices;
}

}  // namespace rollwell
