#pragma once

#include <optional>
#include <vector>

#include "engine/bet_catalogue.h"
#include "strategy/strategy.h"

namespace rollwell {

// One bet a strategy keeps up: a single rule's, or one number's of a group
// rule. Each keeps its own stake and hits, so a group's numbers are pressed
// and taken down one by one.
struct BetLeg {
    int rule = 0;            // its rule in Strategy::bets
    BetKind kind = BetKind::pass;
    int numberIndex = -1;    // a group rule's number, else -1
    int units = 1;           // the stake now: the rule's, pressed or doubled
    int pressHits = 0;       // wins since the stake was last at base
    int hits = 0;            // wins since this shooter's first roll
    bool down = false;       // taken down after its hits, until the next shooter
    bool draws = false;      // bets as the computer players draw their bets
};

// The kind a group rule bets on number index i: place4 to place10, buy,
// lay, odds, lay odds; the hard ways and big 6 and 8 on their own numbers
// only. Nothing for a number the group has no bet on.
std::optional<BetKind> kindOnNumber(BetKind first, int numberIndex);

// Every bet of the strategy's rules, in the rules' order.
std::vector<BetLeg> betLegsOf(const Strategy& strategy);

// What the rule does to the leg's stake after a roll that decided it.
void legWon(BetLeg& leg, const BetRule& rule);
void legLost(BetLeg& leg, const BetRule& rule);
// A new shooter: a bet taken down goes up again, its hits counted afresh.
void legNewShooter(BetLeg& leg);

}  // namespace rollwell
