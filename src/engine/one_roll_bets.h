#pragma once

namespace rollwell {

struct TableState;

// Bets decided by the next roll, for the current seat, in the settlement order.
void settleBigSixEight(TableState& state);
void settleField(TableState& state);
void settlePropositions(TableState& state);

}  // namespace rollwell
