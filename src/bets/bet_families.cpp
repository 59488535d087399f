/*
 * Maps bet families and their rows to the slots, chip ids and human amount cells that the rest of
 * the rules use. Each lookup checks the row against familyRowCount before indexing, so an unknown
 * row gives nothing or null.
 */
#include "bets/bet_families.h"

#include "engine/table_state.h"

namespace rollwell {

std::optional<int> familySlot(const TableState& state, Family f, int row) {
    if (f == Family::none || row < 0 || row >= familyRowCount(f)) return std::nullopt;
    // The don't family's one row bets the don't pass slot on a come-out roll and the don't come
    // slot while a point is on.
    if (f == Family::dontPassCome) return state.comeOut ? slot::dontPass : slot::dontCome;
    return catalogue::familySlots[static_cast<std::size_t>(f)][static_cast<std::size_t>(row)];
}

int chipIdOf(const TableState& state, int s) {
    if (s == slot::comeBox) return factsOf(state.comeOut ? BetKind::pass : BetKind::come).chip;
    const std::optional<BetKind> kind = kindInSlot(s);
    // A slot with no bet kind serves as its own chip id.
    return kind ? factsOf(*kind).chip : s;
}

Cell* amountCellOf(HumanCells& cells, Family f, int row) {
    if (row < 0 || row >= familyRowCount(f)) return nullptr;
    switch (f) {
        case Family::passCome:
            return &cells.passComeBetAmount;
        case Family::place:
            return &cells.placeBetAmount[row];
        case Family::buy:
            return &cells.buyBetAmount[row];
        case Family::proposition:
            return &cells.propBetAmnt[row];
        case Family::bigSixEight:
            return &cells.big6_8BetAmount[row];
        case Family::field:
            return &cells.fieldBetAmount;
        case Family::dontPassCome:
            return &cells.dontPassComeAmount;
        case Family::none:
        case Family::rightOdds:
        case Family::freeOddsOnNo:
        case Family::layNo:
            return nullptr;
    }
}

}  // namespace rollwell
