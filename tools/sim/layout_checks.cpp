/*
 * Checks after a roll that every chip shown on the layout has a bet beneath it of the kind it
 * shows, and that each win or loss marker pile matches its seat's results for the roll.
 * betUnderChip maps a chip id and its shown kind to the slot or travelled line bet it must stand
 * for. checkChips compares that with the picture and records either the wrong kind or the missing
 * stake. checkMarkers reads each pile's seat from the SeatLedger. LayoutCheck keeps one flag per
 * seat across rolls for the come chip left in the box, and check updates it before any chip is
 * looked at.
 */
#include "sim/layout_checks.h"

#include <string>

#include "engine/table_state.h"
#include "sim/seat_ledger.h"

namespace rollwell::sim {

namespace {

// Gives the names used in failure messages; none falls through to "no chip".
const char* kindName(ChipKind kind) {
    switch (kind) {
    case ChipKind::placeMarker: return "place marker";
    case ChipKind::buyMarker: return "buy marker";
    case ChipKind::seatChip: return "seat chip";
    case ChipKind::oddsChip: return "odds chip";
    case ChipKind::layMarker: return "lay marker";
    case ChipKind::none: break;
    }
    return "no chip";
}

// What a chip may stand for: the kind it must show and the bet under it.
struct ChipBet {
    enum class Under { slot, travelled, nothing };
    ChipKind kind = ChipKind::none;
    Under under = Under::nothing;
    int index = 0;

    // Under::nothing yields zero, so a shown chip mapped there always fails the check.
    Money stake(const TableState& table, int seat) const {
        switch (under) {
        case Under::slot: return table.seat(seat).bets[index];
        case Under::travelled: return table.seat(seat).travelled[index];
        case Under::nothing: break;
        }
        return Money{};
    }
    std::string name() const {
        switch (under) {
        case Under::slot: return "slot " + std::to_string(index);
        case Under::travelled: return "travelled line bet " + std::to_string(index);
        case Under::nothing: break;
        }
        return "a bet that cannot be there";
    }
};

ChipBet slotBet(ChipKind kind, int slot) { return {kind, ChipBet::Under::slot, slot}; }
ChipBet lineBetOnNumber(int travelledIndex) { return {ChipKind::seatChip, ChipBet::Under::travelled, travelledIndex}; }

// The pass line chip and the don't pass chip stay where they were bet while
// their bet sits on the point.
ChipBet lineChip(const TableState& table, int barSlot, int (*travelledOn)(int)) {
    // On the come-out roll the pass line chip is checked against the bet in the come box slot.
    if (table.comeOut) return slotBet(ChipKind::seatChip, barSlot);
    const int point = numberIndexOf(table.point);
    // With no point number, the chip has no bet under it, so a shown pass or don't pass chip
    // fails.
    if (point < 0) return {ChipKind::seatChip};
    // With a point of 6, the chip must stand for the line bet travelled to 6.
    return lineBetOnNumber(travelledOn(point));
}

// Chip ids follow the slots; the chips of the number groups also show a line
// bet that moved to the number (the seat's own chip there).
ChipBet betUnderChip(const TableState& table, int chip, ChipKind shown) {
    if (chip == slot::passLine) return lineChip(table, slot::comeBox, travelledPass);
    if (chip == slot::dontPass) return lineChip(table, slot::dontPass, travelledDont);
    // In the odds groups a chip showing the seat's own chip is the line bet moved to that number;
    // any other kind must be an odds chip over the odds slot.
    if (chip >= slot::rightOdds && chip < slot::place) {
        if (shown == ChipKind::seatChip) return lineBetOnNumber(travelledPass(chip - slot::rightOdds));
        return slotBet(ChipKind::oddsChip, chip);
    }
    if (chip >= slot::place && chip < slot::buy) return slotBet(ChipKind::placeMarker, chip);
    if (chip >= slot::buy && chip < slot::anySeven) return slotBet(ChipKind::buyMarker, chip);
    if (chip >= slot::freeOddsOnNo && chip < slot::lay) {
        if (shown == ChipKind::seatChip) return lineBetOnNumber(travelledDont(chip - slot::freeOddsOnNo));
        return slotBet(ChipKind::oddsChip, chip);
    }
    if (chip >= slot::lay && chip < betSlotLimit) return slotBet(ChipKind::layMarker, chip);
    // The range tests above come first, so this takes only the slots below betSlotLimit that none
    // of them matched.
    if (chip < betSlotLimit) return slotBet(ChipKind::seatChip, chip); // come box, centre, big 6 and 8, field, don't come
    // A default ChipBet has kind none and nothing under it, so any shown spare chip is reported.
    return {};  // the spare chips
}

void checkChips(const TableState& table, int seat, bool comeChipLeftBehind, std::int64_t roll,
                CheckFailures& failures) {
    for (int chip = 0; chip < chipCount; ++chip) {
        const ChipPicture& picture = table.layout.chip(seat, chip);
        // A hidden chip needs no bet, and the come box chip left behind by a split move is
        // excused.
        if (!picture.shown || (chip == slot::comeBox && comeChipLeftBehind)) continue;
        const ChipBet under = betUnderChip(table, chip, picture.kind);
        const Money stake = under.stake(table, seat);
        if (picture.kind == under.kind && stake > Money{}) continue;
        const std::string shown = std::string(kindName(picture.kind)) + " " + std::to_string(chip) + " shown";
        // A wrong kind is reported first; otherwise the kind matched and the stake under it is
        // zero.
        if (picture.kind != under.kind)
            failures.push_back({roll, seat, shown, kindName(under.kind), kindName(picture.kind)});
        else
            failures.push_back({roll, seat, shown, "a bet on " + under.name(), stake.dollarText()});
    }
}

// Markers 1 to 6 push winnings to a seat; 7 to 9 take one pile of a seat's
// losses and 10 to 12 a second one. Each pile shows its seat's own chip.
bool pileAllowed(int index, const SeatLedger::Seat& s, Money bigLoss) {
    // Commissions count with lost stakes for the win pile and the first loss pile.
    const Money lost = s.lostThisRoll + s.commissionThisRoll;
    // A seat that won 10, lost 5 and paid 1 in commission is ahead, since 10 exceeds 6.
    if (index <= 6) return s.wonThisRoll > lost;
    if (index <= 9) return lost > Money{};
    // The second loss pile looks at lost stakes only, without commissions, and needs strictly more
    // than bigLoss.
    return s.lostThisRoll > bigLoss;
}

std::string pileReason(int index, Money bigLoss) {
    if (index <= 6) return "the seat ahead at this roll";
    if (index <= 9) return "a stake lost or a commission paid at this roll";
    return "a loss of more than " + bigLoss.dollarText() + " at this roll";
}

void checkMarkers(const TableState& table, const SeatLedger& ledger, std::int64_t roll, CheckFailures& failures) {
    // The product is taken in 64 bits; with a bet unit of 5 the threshold is $25.
    const Money bigLoss = Money::dollars(5 * static_cast<std::int64_t>(table.betUnit));
    for (int index = 1; index <= 12; ++index) {
        for (const bool primary : {true, false}) {
            // Both sets of piles are checked for each marker index.
            const WinLossMarker& pile = primary ? table.layout.primaryMarker(index) : table.layout.alternateMarker(index);
            if (!pile.shown) continue;
            const SeatLedger::Seat& s = ledger.seat(pile.seatPicture);
            if (pileAllowed(index, s, bigLoss)) continue;
            failures.push_back({roll, pile.seatPicture,
                                std::string(primary ? "primary" : "alternate") + " marker " + std::to_string(index) +
                                    " shown",
                                pileReason(index, bigLoss),
                                "won " + s.wonThisRoll.dollarText() + ", lost " + s.lostThisRoll.dollarText() +
                                    ", commission " + s.commissionThisRoll.dollarText()});
        }
    }
}

}  // namespace

void LayoutCheck::noteComeChipsLeftBehind(const TableState& table) {
    const int n = numberIndexOf(table.total());
    // Not on the come-out roll, whose line bet is the pass line with its own chip.
    const bool comeBetsMoved = n >= 0 && table.rollsSinceLastPoint != 1;
    for (int seat = 0; seat < seatCount; ++seat) {
        // The come chip is left behind only when both a pass-side and a don't-side line bet sit on
        // the number rolled.
        const bool movedTogether = comeBetsMoved && table.seat(seat).travelled[travelledPass(n)] > Money{} &&
                                   table.seat(seat).travelled[travelledDont(n)] > Money{};
        bool& leftBehind = comeChipLeftBehind_[static_cast<std::size_t>(seat)];
        // Once set, the flag stays on while the come chip is shown, and clears when the chip is
        // hidden.
        leftBehind = table.layout.chip(seat, slot::comeBox).shown && (leftBehind || movedTogether);
    }
}

void LayoutCheck::check(const TableState& table, const SeatLedger& ledger, std::int64_t roll,
                        CheckFailures& failures) {
    // This must run before checkChips so that the come chip left behind at this very roll is
    // excused.
    noteComeChipsLeftBehind(table);
    for (int seat = 0; seat < seatCount; ++seat)
        checkChips(table, seat, comeChipLeftBehind_[static_cast<std::size_t>(seat)], roll, failures);
    checkMarkers(table, ledger, roll, failures);
}

}  // namespace rollwell::sim
