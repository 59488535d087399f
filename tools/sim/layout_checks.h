#pragma once

#include <array>
#include <cstdint>

#include "engine/bet_slots.h"

#include "sim/check_failure.h"

namespace rollwell {
struct TableState;
}

namespace rollwell::sim {

class SeatLedger;

// No chip or marker shows without its bet: every chip on the layout stands
// for a bet of its seat of the kind it shows (a place marker for a place bet,
// an odds chip for odds, the seat's chip on a number for a line bet moved
// there); a win pile shows only for a seat that came out ahead at this roll,
// a loss pile only for one that lost a stake or paid a commission, and the
// second loss pile only after a loss of more than five bet units.
class LayoutCheck {
public:
    void check(const TableState& table, const SeatLedger& ledger, std::int64_t roll, CheckFailures& failures);

private:
    // The game's one chip that outlives its bet: with a come bet and a don't
    // come bet up, only the don't come chip moves to the number rolled, and
    // the come chip stays in the box until a come bet takes the box again.
    void noteComeChipsLeftBehind(const TableState& table);

    PerSeat<bool> comeChipLeftBehind_{};
};

}  // namespace rollwell::sim
