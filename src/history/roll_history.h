#pragma once

#include <string>
#include <vector>

#include "engine/dice_source.h"
#include "engine/money.h"
#include "engine/table_state.h"

namespace rollwell {

class CharacterVoices;

struct HistoryDice {
    int die1 = 0;
    int die2 = 0;
    bool red = false; // the red dice were in use at that roll
};

// One recorded roll: its dice and, per seat, the bets in play, won and lost.
struct HistoryRoll {
    HistoryDice dice;
    PerSeat<std::string> betsInPlay{};
    PerSeat<std::string> betsWon{};
    PerSeat<std::string> betsLost{};
    PerSeat<Money> rollResult{};
    PerSeat<Money> total{}; // the results of rolls 1..k, worked out when the window opens
    bool sevenOut = false;  // the shooter sevened out on this roll
};

// Every roll by its `rollNumber`, rows 0..capacity + 2; row 0 is never shown.
class RollHistory {
public:
    explicit RollHistory(int capacity = 1000);

    // The row of a roll number; null outside the table, so a roll that was
    // never guarded by recordBetsInPlay cannot write past the end.
    HistoryRoll* row(int rollNumber) { return holds(rollNumber) ? &rolls_[index(rollNumber)] : nullptr; }
    const HistoryRoll* row(int rollNumber) const { return holds(rollNumber) ? &rolls_[index(rollNumber)] : nullptr; }
    int lastRow() const { return static_cast<int>(rolls_.size()) - 1; }
    // Empties every row in place, so the rows keep their text storage.
    void emptyRows();

    // The dealer's notice that the history is filling up, for the roll that
    // gave it to say before it goes on; empty on every other roll.
    std::string capacityNotice;

    // Who says the history's notices; using it before it is given throws.
    CharacterVoices* voices = nullptr;
    CharacterVoices& speech() const;

private:
    bool holds(int rollNumber) const { return rollNumber >= 0 && rollNumber <= lastRow(); }
    static std::size_t index(int rollNumber) { return static_cast<std::size_t>(rollNumber); }
    std::vector<HistoryRoll> rolls_;
};

// The dice just thrown, at `rollNumber`.
void recordDice(RollHistory& history, const TableState& state, bool redDice);
// A seat's result of the roll and its won and lost lines, once the seat is settled.
void recordSeatResults(RollHistory& history, const TableState& state, int seat);
// The dice of every roll recorded, from roll 1 on: the game so far, to save.
std::vector<ThrownDice> historyDice(const RollHistory& history, const TableState& state);
// Empties every row and starts the roll count over.
void clearHistory(RollHistory& history, TableState& state);

}  // namespace rollwell
