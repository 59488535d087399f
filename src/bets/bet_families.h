#pragma once

#include <optional>

#include "engine/bet_catalogue.h"

namespace rollwell {

class Cell;
struct HumanCells;
struct TableState;

// A family's number where one is shown or typed (the script tool's words).
constexpr int familyCode(Family f) { return static_cast<int>(f); }
// The family of a number; Family::none for no family.
constexpr Family familyOf(int code) {
    return code > 0 && code < familyCount ? static_cast<Family>(code) : Family::none;
}

// The box numbers' rows of the number families, 4, 5, 6, 8, 9, 10 as 0 to 5.
constexpr bool isNumberIndex(int i) {
    return i >= 0 && i < 6;
}

// The slot a family's row bets. Nothing for no family or an unknown row.
std::optional<int> familySlot(const TableState& state, Family family, int row);
// The chip of a slot's kind: the come box bet shows chip 0 on the pass line
// while comeOut and chip 1 in the come box.
int chipIdOf(const TableState& state, int slot);
// The line, place, buy, centre, big 6 and 8, field and don't families are bet
// from the amount labels.
constexpr bool isAmountFamily(Family f) {
    return f == Family::passCome || (f >= Family::place && f <= Family::dontPassCome);
}
// The human's amount cell of an amount family's row; null for other families.
Cell* amountCellOf(HumanCells& cells, Family family, int row);

}  // namespace rollwell
