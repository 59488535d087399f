#pragma once

namespace rollwell {

struct TableState;
class RollHistory;

// The dealer warns five rolls before the history is full and at the last
// roll it holds; the roll after that starts the history over. The notice
// is left in `capacityNotice` for the roll to say to its end before it goes on.
void guardHistoryCapacity(RollHistory& history, TableState& state);

}  // namespace rollwell
