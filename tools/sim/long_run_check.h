#pragma once

#include <cstdint>
#include <ostream>

#include "base/character_voices.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "money/money_manager.h"
#include "money/roll_recorder.h"
#include "sim/check_failure.h"
#include "sim/layout_checks.h"
#include "sim/resident_memory.h"
#include "sim/seat_ledger.h"

namespace rollwell::sim {

// rollwell-sim --check: after every roll, money is conserved, no chip or
// marker shows without its bet, and memory stays flat. The table keeps its
// roll history and the human's purse through the game's own recorder, so the
// check sees the game's bookkeeping; it only watches and changes no roll.
class LongRunCheck {
public:
    // Checks a run of `rolls` rolls.
    LongRunCheck(TableState& table, std::int64_t rolls);

    // False when a rule broke at this roll; each broken rule is printed to `out`.
    bool afterRoll(std::int64_t roll, std::ostream& out);
    // After the last roll, before anything is printed: the memory read once
    // more; false (printed to `out`) when it grew.
    bool finish(std::int64_t rolls, std::ostream& out);
    // The resident memory after the warm-up, at the end and at its peak, and the verdict.
    void printSummary(std::ostream& out) const;

private:
    // Nobody speaks in a simulation: the history's notices go unsaid.
    class SilentVoices final : public CharacterVoices {
    public:
        void sayText(const std::string&, int) override {}
        Task<> sayAndWait(const std::string&, int, int) override { co_return; }
        void stopCharacter(int) override {}
    };

    bool report(std::ostream& out);

    TableState& table_;
    SilentVoices voices_;
    MoneyManager money_;
    RollHistory history_;
    RollRecorder recorder_;
    SeatLedger ledger_;
    LayoutCheck layout_;
    MemoryWatch memory_;
    CheckFailures failures_;
    std::int64_t rolls_ = 0;
    ResidentMemory atEnd_;
};

}  // namespace rollwell::sim
