#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "engine/table_state.h"
#include "sim/bet_kinds.h"

namespace rollwell::sim {

// Books every decision of the human's seat under its kind: how many bets
// were decided, the stakes that reached a decision, and the net result.
class KindLedger final : public TableListener {
public:
    explicit KindLedger(const TableState& table) : table_(table) {}

    // Call before each throw: which kinds sit in the come box and the bar.
    void noteLineBetsBeforeThrow();
    // Call after the settlement: line bets that moved to the number keep their kind.
    void noteLineBetTravel();

    void betDecided(int seat, int line, Money stake, Money won, Money lost) override;
    void commissionCharged(int seat, int slot, Money amount) override;
    // Only decisions and commissions count here.
    void bankrollWarning() override {}
    void soundEffect(SoundEffect) override {}
    void seatSettled(int) override {}
    void diceThrown() override {}

    void print(std::ostream& out) const;

private:
    int kindOfLine(int line) const;

    struct Tally {
        std::int64_t decisions = 0;
        Money staked;
        Money net;
    };

    const TableState& table_;
    std::array<Tally, kindCount> tally_{};
    int comeBoxKind_ = -1;
    int barKind_ = -1;
    std::array<int, 6> passKindOn_{};
    std::array<int, 6> dontKindOn_{};
};

}  // namespace rollwell::sim
