#include "strategy/strategy_session.h"

#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "strategy/strategy_bettor.h"

namespace rollwell {

namespace {

// A session no stop rule ends and whose money never runs out (a don't
// bettor's that stands level, a strategy whose bets never come) still ends:
// after this many rolls, unless the strategy states its own number.
constexpr long mostRollsUnstated = 10'000'000;

// A table as made is a table started afresh, every seat's record empty;
// nobody else sits, so no shooter is drawn.
std::unique_ptr<TableState> sessionTable(const Strategy& strategy, Money bankroll) {
    auto table = std::make_unique<TableState>();
    table->rules = tableRulesOf(strategy.table);
    takeSeat(*table, 0);
    table->human().bankroll = bankroll;
    table->human().sessionBankroll = bankroll;
    table->layout.stopKeepingPictures();
    table->keepsResultLines = false;
    table->countsComputersMoney = false;
    table->computersPlay = false;
    return table;
}

// Whether `amount` is at least `percent` per cent of the bankroll.
bool reaches(Money amount, int percent, Money bankroll) {
    return amount.units() * 100 >= bankroll.units() * percent;
}

}  // namespace

StrategySession::StrategySession(const Strategy& strategy, Money bankroll, RandomSource& random)
    : strategy_(strategy), bankroll_(bankroll), table_(sessionTable(strategy, bankroll)),
      bettor_(std::make_unique<StrategyBettor>(strategy, *table_, random)) {}

StrategySession::~StrategySession() = default;

bool StrategySession::bet() {
    if (ended_) return false;
    if (bettor_->placeBets(bankroll_ + bettor_->ledger().result()) != StrategyBettor::Betting::placed)
        ended_ = SessionEnd::broke;
    return !ended_;
}

bool StrategySession::roll(ThrownDice dice) {
    if (ended_) return false;
    const bool pointOn = !table_->comeOut;
    // A shooter's first roll: the session's first, or the one after a seven-out.
    if (shooters_ == shootersOut_) ++shooters_;
    playRoll(*table_, dice.die1, dice.die2);
    ++rolls_;
    const bool sevenOut = pointOn && table_->total() == 7;
    if (sevenOut) ++shootersOut_;
    bettor_->rollSettled(sevenOut);

    const StopRules& stop = strategy_.stop;
    const Money result = bettor_->ledger().result();
    if (stop.winGoalPercent && reaches(result, *stop.winGoalPercent, bankroll_))
        ended_ = SessionEnd::winGoal;
    else if (stop.lossLimitPercent && reaches(-result, *stop.lossLimitPercent, bankroll_))
        ended_ = SessionEnd::lossLimit;
    else if (rolls_ >= stop.rolls.value_or(mostRollsUnstated) || (stop.shooters && shootersOut_ >= *stop.shooters))
        ended_ = SessionEnd::onTime;
    return !ended_;
}

void StrategySession::playToTheEnd(DiceSource& dice) {
    while (bet() && roll(dice.nextDice())) {
    }
}

Money StrategySession::moneyLeft() const {
    return bankroll_ + bettor_->ledger().result() - bettor_->moneyHeld();
}

SessionResult StrategySession::result() const {
    SessionResult s;
    s.result = bettor_->ledger().result();
    s.rolls = rolls_;
    s.shooters = shooters_;
    s.end = ended_.value_or(SessionEnd::onTime);
    s.wagered = bettor_->ledger().wagered();
    s.net = bettor_->ledger().net();
    return s;
}

}  // namespace rollwell
