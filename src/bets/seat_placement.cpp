/*
 * Completes a computer seat's bet whose amount is already in its record: it applies the amount
 * rule that belongs to the family, then shows the bet's chip.
 */
#include "bets/seat_placement.h"

#include <optional>

#include "bets/amount_rules.h"
#include "bets/bet_chips.h"
#include "bets/bet_families.h"
#include "bets/lay_bets.h"
#include "engine/table_state.h"

namespace rollwell {

void placeSeatBet(TableState& state, int seat, Family f, int row) {
    const std::optional<int> s = familySlot(state, f, row);
    // A family and row with no slot, or a seat that is not valid, returns before anything changes.
    if (!s || !isSeatIndex(seat)) return;
    if (f == Family::place) roundPlaceBet(state, seat, *s);
    if (f == Family::buy) setBuyCommission(state, seat, *s);
    if (f == Family::layNo) setLayStake(state, seat, *s);
    showBetChip(state, seat, f, row);
}

}  // namespace rollwell
