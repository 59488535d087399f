#pragma once

namespace rollwell {

struct TableState;
class RollHistory;

// The dealer warns five rolls before the history is full and at the last
// roll it holds; the roll after that starts the history over. Each notice is
// said to its end before the roll goes on.
void guardHistoryCapacity(RollHistory& history, TableState& state);

}  // namespace rollwell
