/*
 * Keeps each seat's own running totals from the table's notifications, for comparison with the
 * table's sums. It is registered as a listener for its whole lifetime. diceThrown clears the
 * figures for the roll, and the other two calls add to them and to the running totals.
 */
#include "sim/seat_ledger.h"

namespace rollwell::sim {

SeatLedger::SeatLedger(TableState& table) : table_(table) { table_.listeners.add(*this); }

SeatLedger::~SeatLedger() { table_.listeners.remove(*this); }

void SeatLedger::diceThrown() {
    for (Seat& s : seats_) {
        s.wonThisRoll = Money{};
        s.lostThisRoll = Money{};
        s.commissionThisRoll = Money{};
    }
}

void SeatLedger::commissionCharged(int seat, int, Money amount) {
    Seat& s = seats_[static_cast<std::size_t>(seat)];
    s.commissionThisRoll += amount;
    // A commission lowers decidedNet but is kept apart from lostThisRoll.
    s.decidedNet -= amount;
}

void SeatLedger::seatSettled(int seat) {
    Seat& s = seats_[static_cast<std::size_t>(seat)];
    // Reads the decisions the table holds for the seat at the moment it settles.
    for (const Decision& d : table_.decisions.of(seat)) {
        s.wonThisRoll += d.won;
        s.lostThisRoll += d.lost;
        s.decidedNet += d.won - d.lost;
    }
    s.rollResults += table_.seat(seat).rollResult;
}

}  // namespace rollwell::sim
