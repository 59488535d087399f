#include "bets/bet_chips.h"

#include <optional>

#include "bets/bet_families.h"
#include "engine/table_state.h"

namespace rollwell {

Point numberRowPlace(int seat, int row, int step, int dy) {
    const Point start = numberRow(seat);
    return {start.x + step * row, start.y + dy};
}

Point besidePassLine(int seat) {
    Point p = chipPlace(seat, slot::passLine);
    if (seat == 1 || seat == 2)
        p.x -= 22;
    else if (seat == 3 || seat == 4)
        p.x += 22;
    else
        p.y += 22;
    p.y -= 2;
    return p;
}

void drawBetChip(TableState& state, int seat, int f, int row) {
    const std::optional<int> s = familySlot(state, f, row);
    if (!s) return;
    const int chip = chipIdOf(state, *s);
    TableLayout& layout = state.layout;
    switch (f) {
        case family::passCome:
        case family::proposition:
        case family::bigSixEight:
        case family::field:
            // Their chip places are numbered like their chips.
            layout.showChip(seat, chipPlace(seat, chip), ChipKind::seatChip, chip);
            break;
        case family::dontPassCome:
            layout.showChip(seat, chipPlace(seat, state.comeOut ? 3 : 4), ChipKind::seatChip, chip);
            break;
        case family::rightOdds:
            layout.showChip(seat, numberRowPlace(seat, row, 20, 5), ChipKind::oddsChip, chip);
            break;
        case family::place:
            layout.showChip(seat, numberRowPlace(seat, row, 20, 5), ChipKind::placeMarker, chip);
            break;
        case family::buy:
            layout.showChip(seat, numberRowPlace(seat, row, 20, 5), ChipKind::buyMarker, chip);
            break;
        case family::freeOddsOnNo:
            layout.showChip(seat, numberRowPlace(seat, row, 25, -25), ChipKind::oddsChip, chip);
            break;
        case family::layNo:
            layout.showChip(seat, numberRowPlace(seat, row, 22, -25), ChipKind::layMarker, chip);
            break;
        default:
            break;
    }
}

}  // namespace rollwell
