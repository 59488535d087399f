#pragma once

#include <cstdint>
#include <memory>

#include "engine/random_source.h"
#include "engine/table_state.h"
#include "players/computer_betting.h"
#include "edges/human_bettor.h"
#include "sim/kind_ledger.h"

namespace rollwell::sim {

// The game rollwell-sim plays: the human in seat 1 keeping one bet of every
// kind up, the five computer players betting as in the game, the dice drawn
// from one seeded source, every decision of the human's booked by kind.
class SimulatedGame {
public:
    // The human's odds are taken at `odds` (the table's largest at most).
    SimulatedGame(std::uint64_t seed, const TableRules& rules, OddsMultiple odds);

    TableState& table() { return *table_; }
    const KindLedger& ledger() const { return ledger_; }

    // A table nobody reads but the ledger: no chips or piles kept, no result
    // lines, only the human's money on the table counted.
    void leaveUnread();
    void playRoll();

private:
    std::unique_ptr<TableState> table_;
    SeededRandom random_;
    KindLedger ledger_;
    HumanBettor human_;
    ComputerBetting computers_;
};

}  // namespace rollwell::sim
