#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <span>

#include "strategy/strategy.h"

namespace rollwell {

// The table as a bet rule's `when` reads it before a roll.
struct TableMoment {
    int point = 0;     // 0 on a come-out
    int comeBets = 0;  // the seat's come bets standing on numbers
};

bool ruleHoldsAt(const BetWhen& when, TableMoment moment);

// The kinds of bet a rule keeps up at that moment; none for the computer
// players' draw, which is not known before it is drawn.
std::bitset<betKindCount> kindsBetAt(const BetRule& rule, TableMoment moment);

// Two rules that would keep up the same kind of bet at one moment: each
// would take the bet for its own, so a strategy holds no such pair.
struct BetRuleClash {
    std::size_t earlier = 0;
    std::size_t later = 0;
    BetKind kind = BetKind::pass;
};
std::optional<BetRuleClash> firstClash(std::span<const BetRule> rules);

}  // namespace rollwell
