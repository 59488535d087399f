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

void SeatLedger::betDecided(int seat, int, Money, Money won, Money lost) {
    Seat& s = seats_[static_cast<std::size_t>(seat)];
    s.wonThisRoll += won;
    s.lostThisRoll += lost;
    s.decidedNet += won - lost;
}

void SeatLedger::commissionCharged(int seat, int, Money amount) {
    Seat& s = seats_[static_cast<std::size_t>(seat)];
    s.commissionThisRoll += amount;
    s.decidedNet -= amount;
}

void SeatLedger::seatSettled(int seat) {
    seats_[static_cast<std::size_t>(seat)].rollResults += table_.rollResult[static_cast<std::size_t>(seat)];
}

}  // namespace rollwell::sim
