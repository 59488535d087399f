#pragma once

#include <optional>

#include "engine/bet_catalogue.h"

namespace rollwell {

class Cell;
struct HumanCells;
struct TableState;

// The codes by which the panels and the computer players address a bet's
// family (engine/bet_catalogue.h's Family); a family's rows are numbered from 0.
namespace family {
constexpr int code(Family f) { return static_cast<int>(f); }
inline constexpr int passCome = code(Family::passCome);
inline constexpr int rightOdds = code(Family::rightOdds);
inline constexpr int place = code(Family::place);
inline constexpr int buy = code(Family::buy);
inline constexpr int proposition = code(Family::proposition);
inline constexpr int bigSixEight = code(Family::bigSixEight);
inline constexpr int field = code(Family::field);
inline constexpr int dontPassCome = code(Family::dontPassCome);
inline constexpr int freeOddsOnNo = code(Family::freeOddsOnNo);
inline constexpr int layNo = code(Family::layNo);
}  // namespace family

// The family of a code; Family::none for no family.
constexpr Family familyOf(int code) {
    return code > 0 && code < familyCount ? static_cast<Family>(code) : Family::none;
}

// The box numbers' rows of the number families, 4, 5, 6, 8, 9, 10 as 0 to 5.
constexpr bool isNumberIndex(int i) {
    return i >= 0 && i < 6;
}

// How many rows the family's panel has; 0 for no such family.
int familyRowCount(int family);
// The slot a family's row bets. Nothing for an unknown family or row.
std::optional<int> familySlot(const TableState& state, int family, int row);
// The chip of a slot's kind: the come box bet shows chip 0 on the pass line
// while comeOut and chip 1 in the come box.
int chipIdOf(const TableState& state, int slot);
// Families 1 and 3 to 8 are bet from the amount labels.
bool isAmountFamily(int family);
// The human's amount cell of an amount family's row; null for other families.
Cell* amountCellOf(HumanCells& cells, int family, int row);

}  // namespace rollwell
