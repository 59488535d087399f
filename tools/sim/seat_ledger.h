#pragma once

#include "engine/table_state.h"

namespace rollwell::sim {

// What the table told about each seat's money, kept apart from the table's
// own sums: every roll result booked, every decided bet and commission, over
// the whole run and for the roll in hand.
class SeatLedger final : public TableListener {
public:
    explicit SeatLedger(TableState& table);
    ~SeatLedger() override;
    SeatLedger(const SeatLedger&) = delete;
    SeatLedger& operator=(const SeatLedger&) = delete;

    struct Seat {
        Money rollResults;   // every `rollResult` of the seat added up
        Money decidedNet;    // won minus lost over every decided bet, less commissions
        Money wonThisRoll;   // this roll's decided bets only
        Money lostThisRoll;  // stakes lost at this roll, without commissions
        Money commissionThisRoll;
    };
    const Seat& seat(int seat) const { return seats_[static_cast<std::size_t>(seat)]; }

    void diceThrown() override;
    void commissionCharged(int seat, int slot, Money amount) override;
    // The seat's roll result and its decided bets.
    void seatSettled(int seat) override;
    // Warnings and sounds move no money.
    void bankrollWarning() override {}
    void soundEffect(SoundEffect) override {}

private:
    TableState& table_;
    PerSeat<Seat> seats_{};
};

}  // namespace rollwell::sim
