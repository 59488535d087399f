#pragma once

#include "bets/refusal.h"

namespace rollwell {

struct BetPanelState;
struct TableState;

// The human's odds, sized from the line bet on the number: right odds
// (family 2) behind a pass or come bet, free odds on "No" (family 9) behind
// a don't bet. Refused while no point is on and where no line bet stands.

// The lay odds panel lists the don't bets behind the numbers and the win the
// odds on each may have, at the game odds; once it lists one, its note that
// there is no don't bet goes.
void showLayOddsRows(TableState& state, BetPanelState& panel);

// The odds cell of number index i was clicked: the odds amount is sized.
Refusal openRightOddsRow(TableState& state, BetPanelState& panel, int i);
Refusal openLayOddsRow(TableState& state, BetPanelState& panel, int i);
// The right odds amount of `oddsRow`: the game odds times the line bet,
// raised to an even payoff ("chosen" sounds when raised).
void sizeRightOdds(TableState& state, BetPanelState& panel);
// The odds amount was clicked: the odds go behind the line bet of `oddsRow`,
// right odds or, with wrong-way bets selected, free odds on "No".
Refusal clickOddsAmount(TableState& state, BetPanelState& panel);
// The same, except that the money on the table is left to the caller to
// count (showMoneyOnTable), once for a whole batch of bets.
Refusal placeOddsUncounted(TableState& state, BetPanelState& panel);

}  // namespace rollwell
