#pragma once

// What the strategy tests share: strategies built in a line, the bets a
// session has on its table as one text, and a session played on given dice.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/random_source.h"
#include "engine/table_state.h"
#include "strategy/strategy.h"
#include "strategy/strategy_session.h"

namespace rollwell::testing {

inline BetRule betOf(BetKind kind, int units = 1) {
    BetRule rule;
    rule.kind = kind;
    rule.units = units;
    return rule;
}

// A group rule on these box numbers.
inline BetRule groupOf(BetKind first, std::initializer_list<int> numbers, int units = 1) {
    BetRule rule = betOf(first, units);
    rule.numberGroup = true;
    for (int n : numbers) rule.numbers.numbers[static_cast<std::size_t>(numberIndexOf(n))] = true;
    return rule;
}

inline BetRule whilePointOn(BetRule rule) {
    rule.when.phase = BetWhen::Phase::pointOn;
    return rule;
}

inline Strategy strategyOf(TableKind table, int unitDollars, std::vector<BetRule> bets) {
    Strategy s;
    s.name = "test";
    s.table = table;
    s.unitDollars = unitDollars;
    s.bets = std::move(bets);
    return s;
}

// Two dice for a total, a pair only where the total needs one.
inline ThrownDice easy(int total) {
    static constexpr ThrownDice dice[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4},
                                          {3, 5}, {4, 5}, {4, 6}, {5, 6}, {6, 6}};
    return dice[total - 2];
}
inline ThrownDice hard(int total) { return {total / 2, total / 2}; }

// The human's bets as "on6 10 | odds6 24 | place8 12": the line bets on
// the numbers first ("on" a pass or come bet, "dont-on" a don't bet), then
// the slots in order, the come box as "pass" on a come-out.
inline std::string betsOnTable(const TableState& table) {
    std::string text;
    const auto add = [&text](const std::string& name, Money amount) {
        if (amount.isZero()) return;
        if (!text.empty()) text += " | ";
        text += name + " " + amount.plainText();
    };
    const SeatRecord& human = table.human();
    for (int i = 0; i < 6; ++i) {
        const std::string number = std::to_string(boxNumbers[static_cast<std::size_t>(i)]);
        add("on" + number, human.travelled[travelledPass(i)]);
        add("dont-on" + number, human.travelled[travelledDont(i)]);
    }
    for (int s = 0; s < betSlotLimit; ++s) {
        const BetKindFacts& f = factsOf(*kindInSlot(s == slot::passLine ? slot::comeBox : s));
        std::string name(f.name);
        if (s == slot::comeBox) name = table.comeOut ? "pass" : "come";
        if (f.family == Family::rightOdds || f.family == Family::freeOddsOnNo)
            name += std::to_string(boxNumbers[static_cast<std::size_t>(f.row)]);
        add(name, human.bets[s]);
    }
    return text;
}

}  // namespace rollwell::testing
