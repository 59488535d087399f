#pragma once

namespace rollwell {

struct TableState;

// Place, buy and lay bets of one seat, in the settlement order.
void settlePlaceBets(TableState& state, int seat);
void settleBuyBets(TableState& state, int seat);
void settleLayBets(TableState& state, int seat);

}  // namespace rollwell
