/*
 * Places the chips of a seat's bets on the table layout. drawBetChip finds the bet's slot and
 * catalogue row, picks a place by the row's chip spot and hands chip and place to the layout.
 * humanChipsOff marks, by chip id, the human's standing bets that are off the next roll; slots
 * that share a chip id share one entry.
 */
#include "bets/bet_chips.h"

#include <optional>

#include "bets/bet_families.h"
#include "bets/bet_switches.h"
#include "engine/table_state.h"

namespace rollwell {

Point numberRowPlace(int seat, int row, int step, int dy) {
    const Point start = numberRow(seat);
    return {start.x + step * row, start.y + dy};
}

Point besidePassLine(int seat) {
    Point p = chipPlace(seat, slot::passLine);
    // Seats 1 and 2 (indexes 0 and 1) stand left of the table, 3 and 4 right.
    if (seat == 0 || seat == 1)
        p.x -= 22;
    else if (seat == 2 || seat == 3)
        p.x += 22;
    else
        p.y += 22;
    // Every seat's chip is then lifted 2 pixels: for seat 0 it ends 22 left of and 2 above its
    // pass line chip.
    p.y -= 2;
    return p;
}

void drawBetChip(TableState& state, int seat, Family f, int row) {
    const std::optional<int> s = familySlot(state, f, row);
    if (!s) return;
    const BetKindFacts& facts = factsOf(*kindInSlot(*s));
    const int chip = chipIdOf(state, *s);
    Point place;
    switch (facts.chipSpot) {
        case ChipSpot::numbered:
            place = chipPlace(seat, chip);
            break;
        case ChipSpot::dontBar:
            // The don't bar chip stands at place 3 on a come-out roll and at place 4 while a point
            // is on.
            place = chipPlace(seat, state.comeOut ? 3 : 4);
            break;
        case ChipSpot::numberRow:
            place = numberRowPlace(seat, row, facts.chipStep, facts.chipDy);
            break;
    }
    state.layout.showChip(seat, place, facts.chipKind, chip);
}

std::array<bool, chipCount> humanChipsOff(const TableState& state) {
    std::array<bool, chipCount> off{};
    const SeatRecord& human = state.human();
    for (int s = 0; s < betSlotLimit; ++s) {
        if (human.bets[static_cast<std::size_t>(s)].isZero()) continue;
        const std::optional<BetKind> kind = kindInSlot(s);
        if (kind && betOffNextRoll(state, *kind)) off[static_cast<std::size_t>(chipIdOf(state, s))] = true;
    }
    return off;
}

}  // namespace rollwell
