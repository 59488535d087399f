#pragma once

namespace rollwell {

struct TableState;

// Bets decided by the next roll, of one seat, in the settlement order.
void settleBigSixEight(TableState& state, int seat);
void settleField(TableState& state, int seat);
void settlePropositions(TableState& state, int seat);

}  // namespace rollwell
