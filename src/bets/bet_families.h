#pragma once

#include <optional>

namespace rollwell {

class Cell;
struct HumanCells;
struct TableState;

// The bet families by which the panels and the computer players address a
// bet; a family's rows are numbered from 0.
namespace family {
inline constexpr int passCome = 1;  // pass line while comeOut, else come
inline constexpr int rightOdds = 2;
inline constexpr int place = 3;
inline constexpr int buy = 4;
inline constexpr int proposition = 5;
inline constexpr int bigSixEight = 6;
inline constexpr int field = 7;
inline constexpr int dontPassCome = 8;  // don't pass while comeOut, else don't come
inline constexpr int freeOddsOnNo = 9;
inline constexpr int layNo = 10;  // "Place the NO"
}  // namespace family

// The box numbers' rows of the number families, 4, 5, 6, 8, 9, 10 as 0 to 5.
constexpr bool isNumberIndex(int i) {
    return i >= 0 && i < 6;
}

// How many rows the family's panel has; 0 for no such family.
int familyRowCount(int family);
// The slot a family's row bets. Nothing for an unknown family or row.
std::optional<int> familySlot(const TableState& state, int family, int row);
// The chip of a slot: the come box bet shows chip 0 on the pass line while
// comeOut and chip 1 in the come box; every other chip is its slot.
int chipIdOf(const TableState& state, int slot);
// Families 1 and 3 to 8 are bet from the amount labels.
bool isAmountFamily(int family);
// The human's amount cell of an amount family's row; null for other families.
Cell* amountCellOf(HumanCells& cells, int family, int row);

}  // namespace rollwell
