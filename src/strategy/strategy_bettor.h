#pragma once

#include <cstdint>
#include <vector>

#include "engine/money.h"
#include "players/computer_betting.h"
#include "strategy/bet_legs.h"
#include "strategy/panel_bets.h"
#include "strategy/session_ledger.h"
#include "strategy/strategy.h"

namespace rollwell {

class RandomSource;
struct TableState;

// Plays a strategy in the human's seat: before each roll it puts down every
// bet whose rule's `when` holds and that is not standing (again at a new
// stake where a press or a progression changed it), then the odds behind
// the line bets on the numbers, each within the money left; after the roll
// it presses, doubles or takes down each bet the roll decided.
class StrategyBettor {
public:
    // How the bets before a roll went down.
    enum class Betting : std::uint8_t {
        placed,    // every bet wanted, or as much of it as the money left allows
        short_,    // a bet wanted more than the money left, and the strategy stops then
        cannotBet, // nothing stands and the money left makes none of the bets wanted
    };

    // The bettor books the table's decisions from now on (its ledger listens).
    StrategyBettor(const Strategy& strategy, TableState& table, RandomSource& random);
    ~StrategyBettor();
    StrategyBettor(const StrategyBettor&) = delete;
    StrategyBettor& operator=(const StrategyBettor&) = delete;

    // `funds`: the bankroll and the result so far. The money left, funds less
    // the stakes and commissions due on the table, never goes below nothing.
    Betting placeBets(Money funds);
    // After the roll: each bet leg the roll decided won or lost; a seven-out
    // brings a new shooter.
    void rollSettled(bool sevenOut);

    const SessionLedger& ledger() const { return ledger_; }
    // The stakes on the table and the commissions they owe.
    Money moneyHeld() const;

private:
    // The panel step of the leg's stake now; noStep for a stake of nothing.
    int stepOf(const BetLeg& leg) const;
    Money moneyHeldAfterRoll() const;
    bool wanted(const BetLeg& leg, const BetRule& rule) const;
    void betLeg(int legIndex);
    void drawLikeTheComputers(int legIndex, bool& numberBetTaken);
    void takeOddsBehindLineBets();
    // Puts the bet down at `step`, or at the largest smaller step the money
    // left covers; false when none is (the bet is taken back).
    bool putWithin(BetKind kind, int step, int leg);

    const Strategy& strategy_;
    TableState& table_;
    RandomSource& random_;
    PanelBets panel_;
    std::vector<BetLeg> legs_;
    // Each leg's stake as a panel step, and the step its bet standing was
    // put down for.
    static constexpr int noStep = -1;
    struct Steps {
        int wanted = noStep;
        int placed = noStep;
    };
    std::vector<Steps> steps_;
    SessionLedger ledger_;
    ComputerBetting computerDraws_;
    bool drawsLikeComputers_ = false;
    bool countsComeBets_ = false; // a rule asks how many come bets stand
    // This round's: the money left for more bets, a bet the money did not
    // cover, and where the strategy stops then.
    Money spare_;
    bool skipped_ = false;
    bool short_ = false;
    int comeBetsOnNumbers_ = 0;
};

}  // namespace rollwell
