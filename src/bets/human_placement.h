#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "bets/refusal.h"
#include "engine/bet_family.h"
#include "engine/money.h"

namespace rollwell {

struct BetPanelState;
class Cell;
struct TableState;

// An amount bet that passed the rules' checks, ready to be put down: the
// slot and the human's cell it goes to and the amount it holds.
struct CheckedBet {
    Family family = Family::none;
    int row = 0;
    int slot = 0;
    Money amount;
    Cell* cell = nullptr;
};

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

// For a caller that puts the same bet down roll after roll: checks the open
// row's bet of `dollars` once, as placeDollarsUncounted does. Nothing when it
// is refused, or for the don't pass/come bar, whose slot follows the point.
// The bet holds a cell of `state`: it is for this table only.
std::optional<CheckedBet> checkBet(TableState& state, const BetPanelState& panel, std::int64_t dollars);
// Puts a checked bet down as placeDollarsUncounted would.
void putDownUncounted(TableState& state, const CheckedBet& bet);

}  // namespace rollwell
