#include "bets/bet_families.h"

#include <array>

#include "engine/table_state.h"

namespace rollwell {

namespace {

struct FamilyShape {
    int firstSlot;
    int rows;
};

// By family code 1..10; the line families' bar slot follows the point state.
constexpr std::array<FamilyShape, 11> families{{
    {0, 0},
    {slot::comeBox, 1},
    {slot::rightOdds, 6},
    {slot::place, 6},
    {slot::buy, 6},
    {slot::anySeven, 11},
    {slot::big6, 2},
    {slot::field, 1},
    {slot::dontPass, 1},
    {slot::freeOddsOnNo, 6},
    {slot::lay, 6},
}};

bool isFamily(int f) {
    return f >= 1 && f < static_cast<int>(families.size());
}

}  // namespace

int familyRowCount(int f) {
    return isFamily(f) ? families[f].rows : 0;
}

std::optional<int> familySlot(const TableState& state, int f, int row) {
    if (row < 0 || row >= familyRowCount(f)) return std::nullopt;
    if (f == family::dontPassCome) return state.comeOut ? slot::dontPass : slot::dontCome;
    return families[f].firstSlot + row;
}

int chipIdOf(const TableState& state, int s) {
    if (s == slot::comeBox) return state.comeOut ? slot::passLine : slot::comeBox;
    return s;
}

bool isAmountFamily(int f) {
    return f == family::passCome || (f >= family::place && f <= family::dontPassCome);
}

Cell* amountCellOf(HumanCells& cells, int f, int row) {
    if (row < 0 || row >= familyRowCount(f)) return nullptr;
    switch (f) {
        case family::passCome:
            return &cells.passComeBetAmount;
        case family::place:
            return &cells.placeBetAmount[row];
        case family::buy:
            return &cells.buyBetAmount[row];
        case family::proposition:
            return &cells.propBetAmnt[row];
        case family::bigSixEight:
            return &cells.big6_8BetAmount[row];
        case family::field:
            return &cells.fieldBetAmount;
        case family::dontPassCome:
            return &cells.dontPassComeAmount;
        default:
            return nullptr;
    }
}

}  // namespace rollwell
