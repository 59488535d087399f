#include "bets/bet_families.h"

#include "engine/table_state.h"

namespace rollwell {

int familyRowCount(int f) {
    const Family family = familyOf(f);
    return family == Family::none ? 0 : familyRowCount(family);
}

std::optional<int> familySlot(const TableState& state, int f, int row) {
    if (row < 0 || row >= familyRowCount(f)) return std::nullopt;
    if (f == family::dontPassCome) return state.comeOut ? slot::dontPass : slot::dontCome;
    return catalogue::familySlots[static_cast<std::size_t>(f)][static_cast<std::size_t>(row)];
}

int chipIdOf(const TableState& state, int s) {
    if (s == slot::comeBox) return factsOf(state.comeOut ? BetKind::pass : BetKind::come).chip;
    const std::optional<BetKind> kind = kindInSlot(s);
    return kind ? factsOf(*kind).chip : s;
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
