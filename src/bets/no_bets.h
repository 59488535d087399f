#pragma once

namespace rollwell {

struct BetPanelState;
struct TableState;

// The "No Bet" buttons take back the bet of the row a panel was opened for.
// On a row without a bet they only sound.

// The amount panel's: the bet of `openFamily` and `openRow` (a buy bet with
// its commission).
void noBetAmount(TableState& state, BetPanelState& panel);
// The odds panel's: the right odds or free odds on "No" of `openRow`. Where
// right odds stood on a come bet, the come bet's chip shows again.
void noBetOdds(TableState& state, BetPanelState& panel);
// The lay panel's: the lay bet of `oddsRow`; a paid commission stays paid.
void noBetLay(TableState& state, BetPanelState& panel);

}  // namespace rollwell
