#pragma once

#include <memory>
#include <optional>

#include "engine/dice_source.h"
#include "engine/money.h"
#include "strategy/session.h"
#include "strategy/strategy.h"

namespace rollwell {

class RandomSource;
class StrategyBettor;
struct TableState;

// One session of a strategy, a roll at a time: its table (the strategy's
// rules, the human alone, nothing kept that only the window reads), its
// bettor, and the stop rules checked after every roll.
class StrategySession {
public:
    StrategySession(const Strategy& strategy, Money bankroll, RandomSource& random);
    ~StrategySession();
    StrategySession(const StrategySession&) = delete;
    StrategySession& operator=(const StrategySession&) = delete;

    // Puts the bets down for the next roll: false when the money left ends
    // the session here.
    bool bet();
    // Throws these dice and settles the roll: false when a stop rule ends
    // the session.
    bool roll(ThrownDice dice);
    // Both, until the session ends.
    void playToTheEnd(DiceSource& dice);

    std::optional<SessionEnd> ended() const { return ended_; }
    // The bankroll and the result less the stakes and commissions due on the table.
    Money moneyLeft() const;
    SessionResult result() const;
    const TableState& table() const { return *table_; }

private:
    const Strategy& strategy_;
    Money bankroll_;
    std::unique_ptr<TableState> table_;
    std::unique_ptr<StrategyBettor> bettor_;
    long rolls_ = 0;
    long shooters_ = 0;    // those who threw
    long shootersOut_ = 0; // those whose seven-out ended their turn
    std::optional<SessionEnd> ended_;
};

}  // namespace rollwell
