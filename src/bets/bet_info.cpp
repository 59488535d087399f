#include "bets/bet_info.h"

#include <cstdio>
#include <numeric>

#include "bets/bet_families.h"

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

// A bet decided by a race: the ways of the dice that win it, the ways that
// lose it, and what the winning ways pay in all, in units of the stake.
struct Race {
    int winWays = 0;
    int loseWays = 0;
    double paid = 0;
};

// What a one-roll total pays: the field's 2 and 12 as the table says.
int timesOn(const BetKindFacts& f, int total, const TableRules& rules) {
    if (f.kind == BetKind::field && total == 2) return rules.fieldTimesOnTwo;
    if (f.kind == BetKind::field && total == 12) return rules.fieldTimesOnTwelve;
    return f.payoff.times;
}

Race centreRace(const BetKindFacts& f, const TableRules& rules) {
    Race race;
    for (int t = 2; t <= 12; ++t) {
        if (!holds(f.winsOn, t)) continue;
        const int ways = f.hardOnly ? 1 : waysOf(t);
        race.winWays += ways;
        race.paid += ways * timesOn(f, t, rules);
    }
    // A standing hard way loses to its easy ways and 7, not to its own hard way.
    race.loseWays = f.oneRoll.in(rules) ? 36 - race.winWays
                                         : waysIn(f.standingLosesOn, false) - (f.hardOnly ? race.winWays : 0);
    return race;
}

Race numberRace(const BetKindFacts& f) {
    const int ways = waysOf(boxNumbers[static_cast<std::size_t>(f.row)]);
    return {ways, waysOf(7), ways * static_cast<double>(f.payoff.times) / f.payoff.per};
}

// A lay bet is off on the come-out and races 7 against its number: the 7s
// win it, the number's ways lose it. Its commission, a share of the win, is
// paid once a bet, or where the table takes it from wins only, once a win.
Race layRace(const BetKindFacts& f, const TableRules& rules) {
    const int ways = waysOf(boxNumbers[static_cast<std::size_t>(f.row)]);
    const double win = static_cast<double>(f.payoff.times) / f.payoff.per;
    const double commission = win * rules.commissionPercent / 100;
    const int charged = rules.commissionTime == CommissionTime::onWin ? waysOf(7) : waysOf(7) + ways;
    return {waysOf(7), ways, waysOf(7) * win - charged * commission};
}

// The horn's quarters pay as the bets on its single totals; the other three lose.
Race hornRace(const TableRules& rules) {
    Race race{6, 30, 0};
    for (BetKind k : {BetKind::two, BetKind::three, BetKind::yo, BetKind::twelve}) {
        const Race single = centreRace(factsOf(k), rules);
        race.paid += single.winWays * (factsOf(k).payoff.times / 4.0 - 3.0 / 4);
    }
    return race;
}

std::string oddsText(const Race& race) {
    const int g = std::gcd(race.loseWays, race.winWays);
    return std::to_string(race.loseWays / g) + " - " + std::to_string(race.winWays / g);
}

std::string edgeText(const Race& race) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f%%", (race.loseWays - race.paid) / (race.winWays + race.loseWays) * 100);
    return text;
}

std::string_view layOddsEdge(int oddsMultiple) {
    return oddsMultiple > 1 ? "0.60%" : "0.80%";
}

}  // namespace

std::string_view freeOddsEdge(int oddsMultiple) {
    return oddsMultiple < 2 ? ".80%" : ".60%";
}

BetInfo betInfo(Family f, int row, int oddsMultiple, const TableRules& rules) {
    if (row < 0 || row >= familyRowCount(f)) return {};
    const BetKindFacts& facts = factsOf(*kindOfFamilyRow(f, row));
    switch (f) {
        case Family::passCome:
        case Family::dontPassCome:
            return {"", "1.41%"};
        case Family::rightOdds:
            return {"", std::string(freeOddsEdge(oddsMultiple))};
        case Family::place: {
            const Race race = numberRace(facts);
            return {oddsText(race), edgeText(race)};
        }
        case Family::buy:
            return {"", "5.00%"};
        case Family::layNo:
            return {"", edgeText(layRace(facts, rules))};
        case Family::proposition: {
            if (facts.settle == SettleRule::horn) return {"Varies", edgeText(hornRace(rules))};
            const Race race = centreRace(facts, rules);
            return {oddsText(race), edgeText(race)};
        }
        case Family::bigSixEight: {
            const Race race = centreRace(facts, rules);
            return {oddsText(race), edgeText(race)};
        }
        case Family::field:
            return {"", edgeText(centreRace(facts, rules))};
        case Family::freeOddsOnNo:
            return {"", std::string(layOddsEdge(oddsMultiple))};
        default:
            return {};
    }
}

}  // namespace rollwell
