/*
 * Turns a strategy's bet rules into legs, one for each bet kept on the table, and moves each leg's
 * stake as its bets are decided. betLegsOf splits group rules through kindOnNumber. legWon and
 * legLost then press, reset or double a leg's stake by its rule, and legNewShooter puts taken-down
 * legs back up.
 */
#include "strategy/bet_legs.h"

#include <algorithm>

namespace rollwell {

namespace {

// Doubling stops here whatever the cap: far beyond any bet the panels take,
// and far from the int's end.
constexpr int mostUnits = 1 << 20;

}  // namespace

std::optional<BetKind> kindOnNumber(BetKind first, int i) {
    const int number = boxNumbers[static_cast<std::size_t>(i)];
    switch (first) {
        case BetKind::place4:
        case BetKind::buy4:
        case BetKind::lay4:
        case BetKind::odds4:
        case BetKind::layOdds4: return catalogue::kindAt(first, i);
        case BetKind::hard4:
            if (number % 2 != 0) return std::nullopt;
            // Example: number 8 gives (8 - 4) / 2 = 2, the index counted from hard4.
            return catalogue::kindAt(BetKind::hard4, (number - 4) / 2);
        case BetKind::big6:
            if (number != 6 && number != 8) return std::nullopt;
            return number == 6 ? BetKind::big6 : BetKind::big8;
        default: return std::nullopt;
    }
}

std::vector<BetLeg> betLegsOf(const Strategy& strategy) {
    std::vector<BetLeg> legs;
    for (int r = 0; r < static_cast<int>(strategy.bets.size()); ++r) {
        const BetRule& rule = strategy.bets[static_cast<std::size_t>(r)];
        const BetLeg leg{.rule = r, .kind = rule.kind, .units = rule.units, .draws = rule.computerDraw};
        // Single bets and computer draws make one leg each. A group rule makes one leg for each
        // chosen number that has a kind.
        if (!rule.numberGroup || rule.computerDraw) {
            legs.push_back(leg);
            continue;
        }
        for (int i = 0; i < 6; ++i) {
            const std::optional<BetKind> kind = kindOnNumber(rule.kind, i);
            if (!rule.numbers.numbers[static_cast<std::size_t>(i)] || !kind) continue;
            BetLeg onNumber = leg;
            onNumber.kind = *kind;
            onNumber.numberIndex = i;
            legs.push_back(onNumber);
        }
    }
    return legs;
}

void legWon(BetLeg& leg, const BetRule& rule) {
    ++leg.hits;
    if (rule.takeDownAfterHits > 0 && leg.hits >= rule.takeDownAfterHits) leg.down = true;
    // Example: base 2, press double, back_to_base_after 3. Wins raise the stake to 4, then 8, and
    // the third win puts it back at 2.
    if (rule.press.way != Press::Way::none) {
        ++leg.pressHits;
        if (rule.press.backToBaseAfterHits > 0 && leg.pressHits >= rule.press.backToBaseAfterHits) {
            leg.units = rule.units;
            leg.pressHits = 0;
        } else {
            leg.units = std::min(rule.press.way == Press::Way::addUnit ? leg.units + 1 : leg.units * 2, mostUnits);
        }
    } else if (rule.progression.way == Progression::Way::martingale) {
        leg.units = rule.units;
    }
}

void legLost(BetLeg& leg, const BetRule& rule) {
    leg.pressHits = 0;
    if (rule.progression.way != Progression::Way::martingale) {
        leg.units = rule.units;
        return;
    }
    // Example: base 5, cap 30. Losses take the stake to 10, 20, 30, and it stays at 30.
    const int cap = rule.progression.capUnits > 0 ? rule.progression.capUnits : mostUnits;
    leg.units = std::min({leg.units * 2, cap, mostUnits});
    // A cap below the base bet leaves the base bet.
    leg.units = std::max(leg.units, rule.units);
}

// The stake and the press count carry over to the new shooter.
void legNewShooter(BetLeg& leg) {
    leg.hits = 0;
    leg.down = false;
}

}  // namespace rollwell
