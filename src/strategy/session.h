#pragma once

#include <array>

#include "engine/bet_catalogue.h"
#include "engine/dice_source.h"
#include "engine/money.h"
#include "strategy/strategy.h"

namespace rollwell {

class RandomSource;

// How a session ended.
enum class SessionEnd : std::uint8_t {
    winGoal,    // the strategy's win goal was reached
    lossLimit,  // its loss limit was reached
    onTime,     // its number of rolls or shooters was played
    broke,      // the money left could not make the strategy's bets
};

// One session of a strategy, played from its bankroll until a stop rule.
struct SessionResult {
    Money result;        // the bankroll at the end less at the start
    long rolls = 0;
    long shooters = 0;
    SessionEnd end = SessionEnd::onTime;
    // The money staked on the bets decided, by kind, and their net (wins
    // less losses and commissions), for the realised and the expected edge.
    std::array<Money, betKindCount> wagered{};
    std::array<Money, betKindCount> net{};
};

// Plays the strategy alone at a table of its rules (the human's seat, no
// other player), the dice from `dice`, the strategy's own chance (the
// computer players' draw) from `random`, from `bankroll` until a stop rule
// ends the session. The money left never goes below nothing: a bet the
// money cannot cover is made as far as it can be, or ends the session where
// the strategy says so.
SessionResult playSession(const Strategy& strategy, Money bankroll, DiceSource& dice, RandomSource& random);

}  // namespace rollwell
