#pragma once

#include <cstdint>
#include <string_view>

#include "bets/refusal.h"

namespace rollwell {

struct BetPanelState;
struct TableState;

// The human's bets of families 1 and 3 to 8, chosen in the amount panel.

// The amount panel opens for a row of the open family (the line families
// have one row). A buy row is bet from the buy unit list. `playClick`: the
// amount boxes click, most captions open the panel silently.
void openAmountPanel(TableState& state, BetPanelState& panel, int row, bool playClick);
// Amount label k (1..5) was clicked: its amount goes on the open row.
Refusal clickAmountLabel(TableState& state, BetPanelState& panel, int k);
// Puts the amount an amount label's text shows on the open family's row,
// replacing what the slot held: place bets raised to an even payoff, buy
// bets with their commission, the horn four times the amount.
Refusal placeChosenAmount(TableState& state, const BetPanelState& panel, std::string_view labelText);
// The same for the label that offers `dollars` ("$ 10.00"), except that the
// money on the table is left to the caller to count (showMoneyOnTable), once
// for a whole batch of bets.
Refusal placeDollarsUncounted(TableState& state, const BetPanelState& panel, std::int64_t dollars);

}  // namespace rollwell
