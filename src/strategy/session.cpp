/*
 * Plays one session on a fresh StrategySession until a stop rule ends it, and returns its result.
 */
#include "strategy/session.h"

#include "strategy/strategy_session.h"

namespace rollwell {

SessionResult playSession(const Strategy& strategy, Money bankroll, DiceSource& dice, RandomSource& random) {
    StrategySession session(strategy, bankroll, random);
    session.playToTheEnd(dice);
    return session.result();
}

}  // namespace rollwell
