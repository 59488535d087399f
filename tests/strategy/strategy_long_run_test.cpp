// Long runs of a flat pass line against what the pass line's chances say:
// how often a session reaches its goal before its limit, and the edge.
#include <gtest/gtest.h>

#include <cmath>

#include "strategies.h"

namespace rollwell::testing {
namespace {

// The pass line wins 244 of 495 bets.
constexpr double passWins = 244.0 / 495.0;
constexpr double passEdge = 7.0 / 495.0;

Strategy flatPassLine(StopRules stop) {
    Strategy s = strategyOf(TableKind::casino, 5, {betOf(BetKind::pass)});
    s.stop = stop;
    return s;
}

// A player of even bets of one unit who starts `units` from both the goal
// and the limit reaches the goal (1 - r^units) / (1 - r^(2 units)) of the
// time, r being the odds against a win (the gambler's ruin).
double chanceOfTheGoal(int units) {
    const double r = (1 - passWins) / passWins;
    return (1 - std::pow(r, units)) / (1 - std::pow(r, 2 * units));
}

// Each session of 20 units lasts some 1,300 rolls, each of 100 units some
// 21,000: the sessions are as many as a few seconds play.
TEST(FlatPassLine, ReachesItsGoalAsTheGamblersRuinSays) {
    struct Ruin {
        int units;
        int sessions;
    };
    SeededRandom random(20261213);
    RandomDice dice(random);
    for (const Ruin c : {Ruin{20, 10'000}, Ruin{100, 1'000}}) {
        const Strategy s = flatPassLine({.winGoalPercent = 100, .lossLimitPercent = 100});
        int goals = 0;
        for (int n = 0; n < c.sessions; ++n) {
            const SessionResult r = playSession(s, Money::dollars(5 * c.units), dice, random);
            ASSERT_TRUE(r.end == SessionEnd::winGoal || r.end == SessionEnd::lossLimit);
            if (r.end == SessionEnd::winGoal) ++goals;
        }
        const double p = chanceOfTheGoal(c.units);
        const double se = std::sqrt(p * (1 - p) / c.sessions);
        EXPECT_NEAR(static_cast<double>(goals) / c.sessions, p, 4 * se) << c.units << " units";
    }
}

TEST(FlatPassLine, LosesItsEdgeOverAMillionRolls) {
    SeededRandom random(7);
    RandomDice dice(random);
    const SessionResult r =
        playSession(flatPassLine({.rolls = 1'000'000}), Money::dollars(1'000'000'000), dice, random);
    ASSERT_EQ(r.rolls, 1'000'000);
    const Money staked = r.wagered[static_cast<std::size_t>(BetKind::pass)];
    const Money net = r.net[static_cast<std::size_t>(BetKind::pass)];
    // Each bet is $5 won or lost.
    const double bets = staked.toDouble() / 5;
    const double se = std::sqrt((1 - passEdge * passEdge) / bets);
    EXPECT_NEAR(-net.toDouble() / staked.toDouble(), passEdge, 4 * se);
}

}  // namespace
}  // namespace rollwell::testing
