#pragma once

namespace rollwell {

struct TableState;

// Place, buy and lay bets of the current seat, in the settlement order.
void settlePlaceBets(TableState& state);
void settleBuyBets(TableState& state);
void settleLayBets(TableState& state);

}  // namespace rollwell
