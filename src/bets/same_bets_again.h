#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bet_slots.h"
#include "engine/money.h"
#include "engine/table_rules.h"

namespace rollwell {

struct TableState;

// The human's bets as they stood when the dice were thrown.
struct BetsBeforeRoll {
    bool taken = false;  // false until a roll has been thrown with the human seated
    bool comeOut = true;
    int point = 0;
    std::array<Money, slotCount> stakes{};
    std::array<Money, travelledCount> travelled{};
    std::array<std::int64_t, 6> layWins{};  // the win each lay bet was set to
};

BetsBeforeRoll humanBetsBeforeRoll(const TableState& state);

struct BetsAgain {
    int placed = 0;
    std::vector<std::string> refused;  // the bets' names, in slot order
};

// "Same Bets Again": every bet of `before` that the last roll took off the
// table goes back on through the placement rules, the same amount (odds
// sized from the line bet at `oddsMultiple`, lay bets to the same win). A
// pass or don't pass bet comes back only on a come-out roll, a come or
// don't come bet only on a point roll; a bet whose place holds money is not
// placed twice. The money on the table is counted once when any was placed.
BetsAgain placeSameBetsAgain(TableState& state, const BetsBeforeRoll& before, OddsMultiple oddsMultiple);

// The results panel's one line for the refused bets; empty when none was.
std::string refusedBetsLine(const BetsAgain& again);

}  // namespace rollwell
