#include "strategy/session.h"

#include <memory>
#include <optional>

#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "strategy/strategy_bettor.h"

namespace rollwell {

namespace {

// A session no stop rule ends and whose money never runs out (a don't
// bettor's that stands level, a strategy whose bets never come) still ends:
// after this many rolls, unless the strategy states its own number.
constexpr long mostRollsUnstated = 10'000'000;

// A table for one session: the strategy's rules, the human in the first
// seat, nobody else, and nothing kept that only the window reads.
std::unique_ptr<TableState> sessionTable(const Strategy& strategy, Money bankroll, RandomSource& random) {
    auto table = std::make_unique<TableState>();
    initTableState(*table, random);
    table->rules = tableRulesOf(strategy.table);
    takeSeat(*table, 0);
    table->human().bankroll = bankroll;
    table->human().sessionBankroll = bankroll;
    table->layout.stopKeepingPictures();
    table->keepsResultLines = false;
    table->countsComputersMoney = false;
    return table;
}

// Whether `amount` is at least `percent` per cent of the bankroll.
bool reaches(Money amount, int percent, Money bankroll) {
    return amount.units() * 100 >= bankroll.units() * percent;
}

// The stop rule the session's result, rolls and shooters have met, if any.
std::optional<SessionEnd> stopRuleMet(const StopRules& stop, Money bankroll, const SessionResult& s, long shootersOut) {
    if (stop.winGoalPercent && reaches(s.result, *stop.winGoalPercent, bankroll)) return SessionEnd::winGoal;
    if (stop.lossLimitPercent && reaches(-s.result, *stop.lossLimitPercent, bankroll)) return SessionEnd::lossLimit;
    if (s.rolls >= stop.rolls.value_or(mostRollsUnstated)) return SessionEnd::onTime;
    if (stop.shooters && shootersOut >= *stop.shooters) return SessionEnd::onTime;
    return std::nullopt;
}

}  // namespace

SessionResult playSession(const Strategy& strategy, Money bankroll, DiceSource& dice, RandomSource& random) {
    const std::unique_ptr<TableState> table = sessionTable(strategy, bankroll, random);
    StrategyBettor bettor(strategy, *table, random);
    SessionResult session;
    long shootersOut = 0;
    for (;;) {
        if (bettor.placeBets(bankroll + bettor.ledger().result()) != StrategyBettor::Betting::placed) {
            session.end = SessionEnd::broke;
            break;
        }
        const bool pointOn = !table->comeOut;
        // A shooter's first roll: the session's first, or the one after a seven-out.
        if (session.shooters == shootersOut) ++session.shooters;
        const ThrownDice thrown = dice.nextDice();
        playRoll(*table, thrown.die1, thrown.die2);
        ++session.rolls;
        const bool sevenOut = pointOn && table->total() == 7;
        if (sevenOut) ++shootersOut;
        bettor.rollSettled(sevenOut);
        session.result = bettor.ledger().result();
        if (const std::optional<SessionEnd> end = stopRuleMet(strategy.stop, bankroll, session, shootersOut)) {
            session.end = *end;
            break;
        }
    }
    session.result = bettor.ledger().result();
    session.wagered = bettor.ledger().wagered();
    session.net = bettor.ledger().net();
    return session;
}

}  // namespace rollwell
