/*
 * Finds pairs of bet rules that would keep up the same kind of bet at one table moment.
 * ruleHoldsAt tests a rule's timing against a point and a count of come bets. kindsBetAt lists the
 * kinds a rule bets at that moment, and firstClash tries every pair of rules over every such
 * moment.
 */
#include "strategy/bet_rule_clash.h"

#include "strategy/number_groups.h"

namespace rollwell {

bool ruleHoldsAt(const BetWhen& when, TableMoment moment) {
    const bool comeOut = moment.point == 0;
    if (when.phase == BetWhen::Phase::comeOut && !comeOut) return false;
    // A point-on rule fails on a come-out, and a rule tied to one point fails on any other point.
    if (when.phase == BetWhen::Phase::pointOn && (comeOut || (when.point != 0 && when.point != moment.point)))
        return false;
    return moment.comeBets >= when.fewestComeBets && moment.comeBets <= when.mostComeBets;
}

std::bitset<betKindCount> kindsBetAt(const BetRule& rule, TableMoment moment) {
    std::bitset<betKindCount> kinds;
    if (rule.computerDraw || !ruleHoldsAt(rule.when, moment)) return kinds;
    if (!rule.numberGroup) {
        kinds.set(static_cast<std::size_t>(rule.kind));
        return kinds;
    }
    for (int i = 0; i < static_cast<int>(boxNumbers.size()); ++i) {
        if (!rule.numbers.numbers[static_cast<std::size_t>(i)]) continue;
        if (rule.numbers.exceptPoint && boxNumbers[static_cast<std::size_t>(i)] == moment.point) continue;
        // With exceptPoint, the number that is the point drops out, so an "all-but-point" group
        // bets five numbers when 6 is the point.
        if (const std::optional<BetKind> kind = groupKindOn(rule.kind, i)) kinds.set(static_cast<std::size_t>(*kind));
    }
    return kinds;
}

std::optional<BetRuleClash> firstClash(std::span<const BetRule> rules) {
    // Every moment a rule tells apart: the come-out and each point, with
    // each count of come bets.
    constexpr std::array<int, 7> points{0, 4, 5, 6, 8, 9, 10};
    // Pairs are tried by the later rule first. The clash found therefore has the lowest later
    // index, then the lowest earlier one. Its kind is the lowest-numbered kind both rules bet.
    for (std::size_t later = 1; later < rules.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            for (int point : points)
                for (int comeBets = 0; comeBets <= 6; ++comeBets) {
                    const TableMoment moment{point, comeBets};
                    const auto both = kindsBetAt(rules[earlier], moment) & kindsBetAt(rules[later], moment);
                    if (both.none()) continue;
                    std::size_t k = 0;
                    while (!both.test(k)) ++k;
                    return BetRuleClash{earlier, later, static_cast<BetKind>(k)};
                }
    return std::nullopt;
}

}  // namespace rollwell
