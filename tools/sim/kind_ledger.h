#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "engine/table_state.h"
#include "sim/bet_kinds.h"
#include "edges/fraction.h"

namespace rollwell::sim {

// Books every decision of the human's seat under its kind: how many bets
// were decided, the stakes that reached a decision, and the net result.
class KindLedger final : public TableListener {
public:
    explicit KindLedger(const TableState& table);

    // Call before each throw: which kinds sit in the come box and the bar.
    void noteLineBetsBeforeThrow();
    // Call after the settlement: line bets that moved to the number keep their kind.
    void noteLineBetTravel();

    // The human's decided bets are booked once the seat is settled.
    void seatSettled(int seat) override;
    void commissionCharged(int seat, int slot, Money amount) override;
    // Only decisions and commissions count here.
    void bankrollWarning() override {}
    void soundEffect(SoundEffect) override {}
    // Counts the rolls into batches, whose spread gives the standard errors.
    void diceThrown() override;

    void print(std::ostream& out) const;
    // The table with each kind's exact edge beside the simulated one.
    // The casino table's notes say how its pushes are counted.
    void printWithExact(std::ostream& out, const std::array<Fraction, kindCount>& exact,
                        const TableRules& rules) const;

    // A kind's loss per unit staked so far, and its standard error: the
    // spread of the batches of rolls, so that bets decided together (come
    // bets on several numbers meeting one seven) count as they fall.
    double edge(int kind) const;
    double standardError(int kind) const;

    static constexpr int batchRolls = 10'000;

private:
    // The kind of each result line, -1 for none. Every decision looks its
    // kind up here; the lines whose kind depends on how the bet got there
    // (the come box, the line bets on the numbers) are updated as it moves.
    using LineKinds = std::array<int, lineCount>;
    static LineKinds fixedLineKinds();

    struct Tally {
        std::int64_t decisions = 0;
        Money staked;
        Money net;
        // The closed batches: where the last one ended, and the sums of
        // squares of their nets and stakes in dollars.
        Money stakedAtBatch;
        Money netAtBatch;
        double netNet = 0;
        double netStaked = 0;
        double stakedStaked = 0;
    };
    void closeBatch();

    const TableState& table_;
    std::array<Tally, kindCount> tally_{};
    LineKinds kindOfLine_;
    int barKind_ = -1;
    int rollsInBatch_ = 0;
    int batches_ = 0;
};

}  // namespace rollwell::sim
