#pragma once

// What the rule-layer tests share: money printed in failures, whole-dollar
// amounts, and rolls of a chosen total.

#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>

#include "engine/money.h"
#include "engine/roll_call.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"

namespace rollwell {

inline void PrintTo(const Money& amount, std::ostream* os) { *os << "$" << amount.plainText(); }

inline Money dollars(std::int64_t whole) { return Money::dollars(whole); }
// Ten-thousandths of a dollar, for the fractions.
inline Money units(std::int64_t tenThousandths) { return Money::fromUnits(tenThousandths); }

// Two dice for a total, a pair only for 2 and 12, so the hard ways stay out of the way.
inline std::pair<int, int> easyDice(int total) {
    static constexpr std::pair<int, int> dice[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4},
                                                   {3, 5}, {4, 5}, {4, 6}, {5, 6}, {6, 6}};
    return total >= 2 && total <= 12 ? dice[total - 2] : std::pair<int, int>{0, 0};
}

// A whole roll with bets placed after it began, as the computer players place theirs.
inline void playRollWithBetsPlaced(TableState& table, int total, const std::function<void()>& placeBets) {
    beginRoll(table);
    placeBets();
    const auto [d1, d2] = easyDice(total);
    throwDice(table, d1, d2);
    diceCameToRest(table);
    settleRoll(table);
    callTheRoll(table);
    finishRoll(table);
}

}  // namespace rollwell
