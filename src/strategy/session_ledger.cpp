/*
 * Books the human's decided bets by tagging each table line with the kind and leg of the bet
 * standing on it. seatSettled books every decision under its line's tags, then followTravel copies
 * the tags when a come or don't bet moves onto a number. Commissions are charged to the kind
 * tagged on the slot's line.
 */
#include "strategy/session_ledger.h"

namespace rollwell {

SessionLedger::SessionLedger(const TableState& table, int legCount)
    : table_(table), legNet_(static_cast<std::size_t>(legCount)), legDecided_(static_cast<std::size_t>(legCount)) {
    // A line with no noted bet belongs to no leg. Its decisions still count in the kind totals and
    // the result.
    legOfLine_.fill(static_cast<std::int16_t>(noLeg));
    for (const BetKindFacts& f : betCatalogue()) kindOfLine_[static_cast<std::size_t>(f.line)] = f.kind;
    for (int i = 0; i < 6; ++i) {
        // Until a bet travels there, as if a pass or don't pass bet had.
        kindOfLine_[static_cast<std::size_t>(line::betOn(i))] = BetKind::pass;
        kindOfLine_[static_cast<std::size_t>(line::dontOn(i))] = BetKind::dontPass;
    }
}

void SessionLedger::seatSettled(int seat) {
    if (seat != table_.humanSeat) return;
    for (const Decision& d : table_.decisions.of(seat)) {
        const auto line = static_cast<std::size_t>(d.line);
        const auto kind = static_cast<std::size_t>(kindOfLine_[line]);
        const Money net = d.won - d.lost;
        wagered_[kind] += d.stake;
        net_[kind] += net;
        result_ += net;
        const int leg = legOfLine_[line];
        if (leg == noLeg) continue;
        legNet_[static_cast<std::size_t>(leg)] += net;
        // A push nets zero but still marks the leg decided, so takeLegNet returns zero rather than
        // nothing.
        legDecided_[static_cast<std::size_t>(leg)] = 1;
    }
    // Travel is followed only after the decisions are booked, so this roll's decisions are read
    // under the tags each line held before any bet moved.
    followTravel(table_.seat(seat));
}

void SessionLedger::followTravel(const SeatRecord& human) {
    const int n = numberIndexOf(table_.total());
    // Only a box-number total moves bets; any other total leaves every tag where it is.
    if (n < 0) return;
    const auto travel = [this](int from, int to) {
        kindOfLine_[static_cast<std::size_t>(to)] = kindOfLine_[static_cast<std::size_t>(from)];
        legOfLine_[static_cast<std::size_t>(to)] = legOfLine_[static_cast<std::size_t>(from)];
    };
    if (human.bets[slot::comeBox] > Money{}) travel(line::comeBox, line::betOn(n));
    // Both bars move onto the same don't line of the rolled number.
    for (int bar : {slot::dontPass, slot::dontCome})
        if (human.bets[bar] > Money{}) travel(bar, line::dontOn(n));
}

void SessionLedger::commissionCharged(int seat, int slot, Money amount) {
    if (seat != table_.humanSeat) return;
    net_[static_cast<std::size_t>(kindOfLine_[static_cast<std::size_t>(lineOfSlot(slot))])] -= amount;
    result_ -= amount;
}

}  // namespace rollwell
