#pragma once

#include <cstdint>

#include "engine/money.h"
#include "sim/check_failure.h"

namespace rollwell {
struct TableState;
}

namespace rollwell::sim {

class SeatLedger;

// Money is conserved after a roll: each seat's overall result equals the sum
// of its roll results and the net of its decided bets and commissions; its
// money on the table (and, for the human, the "Money On the Table" figure)
// equals the sum of its bets; the purse equals the human's game results added up.
void checkMoney(const TableState& table, const SeatLedger& ledger, Money purse, Money humanGameResults,
                std::int64_t roll, CheckFailures& failures);

}  // namespace rollwell::sim
