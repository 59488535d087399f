// How a session ends: its stop rules, the money running out, and the rolls
// it plays when nothing else ends it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../support/given_dice.h"
#include "strategies.h"

namespace rollwell::testing {
namespace {

struct EndCase {
    const char* name;
    std::function<Strategy()> strategy;
    std::int64_t bankroll;
    std::vector<ThrownDice> dice;
    SessionEnd end;
    long rolls;
    long shooters;
    std::int64_t result;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SessionEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEnds, AtTheFirstRuleMet) {
    const EndCase& c = GetParam();
    const Strategy strategy = c.strategy();
    GivenDice dice;
    for (ThrownDice d : c.dice) dice.give({d});
    SeededRandom random(1);
    StrategySession session(strategy, Money::dollars(c.bankroll), random);
    session.playToTheEnd(dice);
    EXPECT_TRUE(dice.allThrown());
    const SessionResult r = session.result();
    EXPECT_EQ(r.end, c.end);
    EXPECT_EQ(r.rolls, c.rolls);
    EXPECT_EQ(r.shooters, c.shooters);
    EXPECT_EQ(r.result, Money::dollars(c.result));
}

Strategy passLineOf10(StopRules stop) {
    Strategy s = strategyOf(TableKind::rollwell, 10, {betOf(BetKind::pass)});
    s.stop = stop;
    return s;
}

Strategy placeSixAndEightAt20(bool stopWhenShort) {
    Strategy s = strategyOf(TableKind::rollwell, 10, {whilePointOn(groupOf(BetKind::place4, {6, 8}, 2))});
    s.stopWhenShort = stopWhenShort;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SessionEnds,
    ::testing::Values(
        EndCase{"WinGoal", [] { return passLineOf10({.winGoalPercent = 10}); }, 100, {easy(7)}, SessionEnd::winGoal, 1,
                1, 10},
        EndCase{"LossLimit", [] { return passLineOf10({.lossLimitPercent = 20}); }, 100, {easy(2), easy(3)},
                SessionEnd::lossLimit, 2, 1, -20},
        EndCase{"Rolls", [] { return passLineOf10({.rolls = 3}); }, 100, {easy(4), easy(5), easy(6)},
                SessionEnd::onTime, 3, 1, 0},
        // A natural on the come-out keeps the shooter; the second seven-out ends the session.
        EndCase{"Shooters", [] { return passLineOf10({.shooters = 2}); }, 100,
                {easy(4), easy(7), easy(7), easy(5), easy(7)}, SessionEnd::onTime, 5, 2, -10},
        // The win goal is looked at first.
        EndCase{"WinGoalBeforeRolls", [] { return passLineOf10({.winGoalPercent = 10, .rolls = 1}); }, 100,
                {easy(11)}, SessionEnd::winGoal, 1, 1, 10},
        EndCase{"NoMoneyForTheNextBet", [] { return passLineOf10({}); }, 10, {easy(2)}, SessionEnd::broke, 1, 1, -10},
        // $5 left makes no place bet on the 6 or 8 and nothing stands.
        EndCase{"NoMoneyLeftForAnyBetWanted", [] { return placeSixAndEightAt20(false); }, 20,
                {easy(4), easy(8), easy(6), easy(7), easy(4)}, SessionEnd::broke, 5, 2, -15},
        // $20 cannot buy the $24 place 6: the session ends before the point's first roll.
        EndCase{"StopWhenABetIsShort", [] { return placeSixAndEightAt20(true); }, 20, {easy(4)}, SessionEnd::broke, 1,
                1, 0}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Nothing ever bet, nothing ever lost, no stop rule: the session still ends.
TEST(SessionWithoutEnd, StopsAtTenMillionRolls) {
    const Strategy idle = strategyOf(TableKind::casino, 5, {});
    SeededRandom random(3);
    RandomDice dice(random);
    const SessionResult r = playSession(idle, Money::dollars(100), dice, random);
    EXPECT_EQ(r.end, SessionEnd::onTime);
    EXPECT_EQ(r.rolls, 10'000'000);
}

}  // namespace
}  // namespace rollwell::testing
