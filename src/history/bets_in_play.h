#pragma once

namespace rollwell {

struct TableState;
class RollHistory;

// Every seat's bets in play at `rollNumber`, one line each, taken after the
// throw and before the settlement; then the capacity guard, which may start
// the history over (the roll is then settled into row 0).
void recordBetsInPlay(RollHistory& history, TableState& state);

}  // namespace rollwell
