#pragma once

#include <array>

#include "engine/cell.h"

namespace rollwell {

// The human's panel cells that the rules write and read back ("$ 20.00",
// "Paid", empty): numbers, whose texts the panels display.
struct HumanCells {
    using Row = std::array<Cell, 6>; // by number index 4, 5, 6, 8, 9, 10

    Cell passComeBetAmount;         // come box amount (fx_passComeBetAmount)
    Cell dontPassComeAmount;        // don't bar amount
    Row passCome;                   // line bet travelled to the number (free odds panel)
    Row rFreeOddsBet;               // right odds
    Row dontPassCome;               // don't bet behind the number (lay odds panel)
    Row freeLayOddsBet;             // free odds on "No": stake
    Row freeLayOddsWin;             // free odds on "No": win
    Row placeBetAmount;
    Row buyBetAmount;
    Row buyCommissionDue;           // commission cell of the buy panel
    Row layBetAmount;               // lay stake
    Row layWin;                     // lay win cell
    Row layCommissionDue;           // lay commission cell
    std::array<Cell, 11> propBetAmnt;
    std::array<Cell, 2> big6_8BetAmount;
    Cell fieldBetAmount;

    // The statistics panel values: 0 rolls since last point, 1 point to make,
    // 2 point this roll, 3 money on the table, 7 rolls this player.
    std::array<Cell, 8> statsInfo;
    Cell moneyOnTableCell; // fxl_generic(0): "$" + amount + ".00"
};

}  // namespace rollwell
