#include "bets/bet_info.h"

#include <cstdio>
#include <numeric>
#include <utility>

#include "bets/bet_families.h"
#include "edges/table_edges.h"

namespace rollwell {

namespace {

// The ways two dice make a total.
constexpr int waysOf(int total) { return total < 2 || total > 12 ? 0 : 6 - (total > 7 ? total - 7 : 7 - total); }

int waysIn(Totals totals, bool hardOnly) {
    int ways = 0;
    for (int t = 2; t <= 12; ++t)
        if (holds(totals, t)) ways += hardOnly ? 1 : waysOf(t);
    return ways;
}

// A bet decided by a race: the ways of the dice that win it and the ways
// that lose it.
struct Race {
    int winWays = 0;
    int loseWays = 0;
};

Race centreRace(const BetKindFacts& f, const TableRules& rules) {
    const int winWays = waysIn(f.winsOn, f.hardOnly);
    // A standing hard way loses to its easy ways and 7, not to its own hard way.
    return {winWays, f.oneRoll.in(rules) ? 36 - winWays
                                         : waysIn(f.standingLosesOn, false) - (f.hardOnly ? winWays : 0)};
}

Race numberRace(const BetKindFacts& f) {
    return {waysOf(boxNumbers[static_cast<std::size_t>(f.row)]), waysOf(7)};
}

std::string oddsText(const Race& race) {
    const int g = std::gcd(race.loseWays, race.winWays);
    return std::to_string(race.loseWays / g) + " - " + std::to_string(race.winWays / g);
}

std::string percentText(const Fraction& edge) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f%%", edge.toDouble() * 100);
    return text;
}

// A line bet with odds behind it on every number.
BetGroup withOdds(BetKind line) {
    const BetKind firstOdds = factsOf(line).family == Family::passCome ? BetKind::odds4 : BetKind::layOdds4;
    BetGroup group{line};
    for (int i = 0; i < 6; ++i) group.push_back(catalogue::kindAt(firstOdds, i));
    return group;
}

}  // namespace

BetInfo betInfo(Family f, int row, OddsMultiple oddsMultiple, const TableRules& rules) {
    if (row < 0 || row >= familyRowCount(f)) return {};
    const BetKindFacts& facts = factsOf(*kindOfFamilyRow(f, row));
    const auto edgeOf = [&](const BetGroup& group) { return percentText(tableEdge(rules, oddsMultiple, group)); };
    switch (f) {
        case Family::rightOdds:
            return {"", edgeOf(withOdds(BetKind::pass))};
        case Family::freeOddsOnNo:
            return {"", edgeOf(withOdds(BetKind::dontPass))};
        case Family::place:
            return {oddsText(numberRace(facts)), edgeOf({facts.kind})};
        case Family::buy:
        case Family::layNo:
        case Family::field:
            return {"", edgeOf({facts.kind})};
        case Family::proposition:
            if (facts.settle == SettleRule::horn) return {"Varies", edgeOf({facts.kind})};
            return {oddsText(centreRace(facts, rules)), edgeOf({facts.kind})};
        case Family::bigSixEight:
            return {oddsText(centreRace(facts, rules)), edgeOf({facts.kind})};
        default:
            return {};
    }
}

LinePanelInfo linePanelInfo(bool rightWay, bool comeOut, OddsMultiple oddsMultiple, const TableRules& rules) {
    const BetKind line = rightWay ? (comeOut ? BetKind::pass : BetKind::come)
                                  : (comeOut ? BetKind::dontPass : BetKind::dontCome);
    const std::string odds = rightWay ? "Free Odds Bets" : "Free Odds (Lay)";
    const Fraction backed = tableEdge(rules, oddsMultiple, withOdds(line));
    // Odds at true odds bring a line bet's edge toward nothing, whosever it
    // is: where it is the player's, the note says what is left of it.
    std::string note = backed.numerator() < 0
                           ? odds + " on the number leave the player an edge of " + percentText(-backed)
                           : odds + " on the number reduces house vigorish to " + percentText(backed);
    return {percentText(tableEdge(rules, oddsMultiple, {line})), std::move(note)};
}

}  // namespace rollwell
