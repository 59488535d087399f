// A strategy's bets as they go down before each roll, through the panels'
// rules, and the money left after it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "strategies.h"

namespace rollwell::testing {
namespace {

struct Roll {
    ThrownDice dice;
    const char* betsThrownOn; // the bets standing as the dice are thrown
    std::int64_t moneyLeft;   // after the roll, in dollars
};

struct PlacementCase {
    const char* name;
    std::function<Strategy()> strategy;
    std::int64_t bankroll;
    std::vector<Roll> rolls;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class StrategyPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(StrategyPlacement, BetsAndMoneyRollByRoll) {
    const PlacementCase& c = GetParam();
    const Strategy strategy = c.strategy();
    SeededRandom random(1);
    StrategySession session(strategy, Money::dollars(c.bankroll), random);
    for (std::size_t n = 0; n < c.rolls.size(); ++n) {
        const Roll& r = c.rolls[n];
        ASSERT_TRUE(session.bet()) << "roll " << n + 1;
        EXPECT_EQ(betsOnTable(session.table()), r.betsThrownOn) << "roll " << n + 1;
        session.roll(r.dice);
        EXPECT_EQ(session.moneyLeft(), Money::dollars(r.moneyLeft)) << "roll " << n + 1;
    }
}

std::string caseName(const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; }

Strategy passWithDoubleOdds() {
    Strategy s = strategyOf(TableKind::rollwell, 10, {betOf(BetKind::pass)});
    s.takeOdds = true;
    s.odds = OddsMultiple::x2;
    return s;
}

Strategy ironCross() {
    return strategyOf(TableKind::casino, 5,
                      {betOf(BetKind::pass), whilePointOn(groupOf(BetKind::place4, {5, 6, 8})),
                       whilePointOn(betOf(BetKind::field))});
}

Strategy passAndTwoComeBets() {
    BetRule come = betOf(BetKind::come);
    come.when.mostComeBets = 1;
    return strategyOf(TableKind::rollwell, 5, {betOf(BetKind::pass), come});
}

Strategy dontPassLayingDoubleOdds() {
    Strategy s = strategyOf(TableKind::casino, 10, {betOf(BetKind::dontPass)});
    s.layOdds = true;
    s.odds = OddsMultiple::x2;
    return s;
}

Strategy everyNumberButThePoint() {
    BetRule inside = whilePointOn(groupOf(BetKind::place4, {4, 5, 6, 8, 9, 10}));
    inside.numbers.exceptPoint = true;
    return strategyOf(TableKind::rollwell, 5, {inside});
}

Strategy hardSixOnPointSix() {
    BetRule hardSix = betOf(BetKind::hard6);
    hardSix.when.phase = BetWhen::Phase::pointOn;
    hardSix.when.point = 6;
    return strategyOf(TableKind::rollwell, 5, {hardSix});
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, StrategyPlacement,
    ::testing::Values(
        // Double odds behind the pass line on the 6: $20, paid 6 to 5.
        PlacementCase{"PassLineWithDoubleOdds", passWithDoubleOdds, 100,
                      {{easy(6), "pass 10", 90},
                       {easy(5), "on6 10 | odds6 20", 70},
                       {hard(6), "on6 10 | odds6 20", 134},
                       {easy(7), "pass 10", 144}}},
        // $5 on the 6 and 8 is raised to $6; this game's table takes a
        // place bet down when it wins, and the strategy puts it back.
        PlacementCase{"PlaceSixAndEightWhileAPointIsOn",
                      [] { return strategyOf(TableKind::rollwell, 5, {whilePointOn(groupOf(BetKind::place4, {6, 8}))}); },
                      100,
                      {{easy(4), "", 100},
                       {easy(6), "place6 6 | place8 6", 101},
                       {easy(7), "place6 6 | place8 6", 95},
                       {easy(9), "", 95}}},
        // The casino's field pays double on 2, its place bets stay up after a win.
        PlacementCase{"IronCrossAtTheCasino", ironCross, 200,
                      {{easy(9), "pass 5", 195},
                       {easy(2), "on9 5 | place5 5 | place6 6 | place8 6 | field 5", 188},
                       {easy(5), "on9 5 | place5 5 | place6 6 | place8 6 | field 5", 190},
                       {easy(7), "on9 5 | place5 5 | place6 6 | place8 6 | field 5", 185}}},
        // A come bet while at most one stands on a number; a seven-out pays
        // the one in the come box and takes the two on the numbers.
        PlacementCase{"PassLineAndTwoComeBets", passAndTwoComeBets, 100,
                      {{easy(4), "pass 5", 95},
                       {easy(5), "on4 5 | come 5", 90},
                       {easy(6), "on4 5 | on5 5 | come 5", 85},
                       {easy(5), "on4 5 | on5 5 | on6 5", 95},
                       {easy(7), "on4 5 | on6 5 | come 5", 100}}},
        // Odds laid at double odds behind a don't pass on the 10 win $20 for $40.
        PlacementCase{"DontPassLayingDoubleOdds", dontPassLayingDoubleOdds, 100,
                      {{easy(10), "dontpass 10", 90}, {easy(7), "dont-on10 10 | layodds10 40", 130}}},
        // $20 to buy the 4 at the casino owes $1 each time it wins; it stays up.
        PlacementCase{"BuyTheFourAtTheCasino", [] { return strategyOf(TableKind::casino, 20, {betOf(BetKind::buy4)}); },
                      100,
                      {{easy(6), "buy4 20", 79}, {easy(4), "buy4 20", 118}, {easy(7), "buy4 20", 119}}},
        // $40 lays the 10 to win $20; this game's table charges the $1 on the
        // first roll the bet works, and keeps it charged.
        PlacementCase{"LayTheTenWhileAPointIsOn",
                      [] { return strategyOf(TableKind::rollwell, 20, {whilePointOn(betOf(BetKind::lay10))}); }, 100,
                      {{easy(4), "", 100}, {easy(5), "lay10 40", 59}, {easy(7), "lay10 40", 119}}},
        // The point's own place bet goes up only once the point moves off it.
        PlacementCase{"EveryNumberButThePoint", everyNumberButThePoint, 200,
                      {{easy(8), "", 200},
                       {easy(10), "place4 5 | place5 5 | place6 6 | place9 5 | place10 5", 188},
                       {easy(8), "place4 5 | place5 5 | place6 6 | place9 5 | place10 5", 183},
                       {easy(4), "place4 5 | place5 5 | place6 6 | place9 5 | place10 5", 183},
                       {easy(7), "place4 5 | place5 5 | place6 6 | place8 6 | place9 5 | place10 5", 177}}},
        PlacementCase{"AHardSixOnlyWhileTheSixIsThePoint", hardSixOnPointSix, 50,
                      {{easy(5), "", 50}, {easy(7), "", 50}, {hard(6), "", 50}, {hard(6), "hard6 5", 95}}}),
    caseName);

BetRule pressed(BetRule rule, Press::Way way, int backToBaseAfterHits = 0) {
    rule.press = {way, backToBaseAfterHits};
    return rule;
}

Strategy martingalePassLine() {
    BetRule pass = betOf(BetKind::pass);
    pass.progression = {Progression::Way::martingale, 4};
    return strategyOf(TableKind::rollwell, 5, {pass});
}

Strategy placeSixDownAfterTwoHits() {
    BetRule six = whilePointOn(betOf(BetKind::place6));
    six.takeDownAfterHits = 2;
    return strategyOf(TableKind::casino, 6, {six});
}

// More than the money left: the place 6 is made as large as it can be (a
// multiple of $6), the 8 waits until the money covers one.
Strategy placeSixAndEightAtTwentyFromTwenty() {
    return strategyOf(TableKind::rollwell, 10, {whilePointOn(groupOf(BetKind::place4, {6, 8}, 2))});
}

Strategy atTenTimesOdds(BetKind line) {
    Strategy s = strategyOf(TableKind::casino, 10, {betOf(line)});
    s.takeOdds = line == BetKind::pass;
    s.layOdds = line == BetKind::dontPass;
    s.odds = OddsMultiple::x10;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    StakeChanges, StrategyPlacement,
    ::testing::Values(
        // The casino leaves the place bet up: a press raises the bet standing.
        PlacementCase{"PressedAUnitAfterEachWin",
                      [] {
                          return strategyOf(TableKind::casino, 6,
                                            {pressed(whilePointOn(betOf(BetKind::place6)), Press::Way::addUnit)});
                      },
                      100,
                      {{easy(4), "", 100},
                       {easy(6), "place6 6", 101},
                       {easy(6), "place6 12", 109},
                       {easy(7), "place6 18", 103},
                       {easy(5), "", 103},
                       {easy(9), "place6 6", 97}}},
        PlacementCase{"DoubledAndBackToBaseAfterTwoHits",
                      [] {
                          return strategyOf(TableKind::rollwell, 6,
                                            {pressed(whilePointOn(betOf(BetKind::place8)), Press::Way::double_, 2)});
                      },
                      100,
                      {{easy(4), "", 100},
                       {easy(8), "place8 6", 107},
                       {easy(8), "place8 12", 121},
                       {easy(8), "place8 6", 128},
                       {easy(7), "place8 12", 116}}},
        // Doubled after each loss up to four units, back to one after a win.
        PlacementCase{"MartingaleUpToItsCap", martingalePassLine, 100,
                      {{easy(2), "pass 5", 95},
                       {easy(3), "pass 10", 85},
                       {easy(12), "pass 20", 65},
                       {easy(7), "pass 20", 85},
                       {easy(11), "pass 5", 90}}},
        // Down after its second hit, up again for the next shooter's point.
        PlacementCase{"TakenDownAfterTwoHits", placeSixDownAfterTwoHits, 100,
                      {{easy(5), "", 100},
                       {easy(6), "place6 6", 101},
                       {easy(6), "place6 6", 108},
                       {easy(6), "", 114},
                       {easy(7), "", 114},
                       {easy(4), "", 114},
                       {easy(8), "place6 6", 108}}},
        PlacementCase{"BetsCutToTheMoneyLeft", placeSixAndEightAtTwentyFromTwenty, 20,
                      {{easy(4), "", 20},
                       {easy(8), "place6 18", 2},
                       {easy(6), "place6 18", 41},
                       {easy(7), "place6 24 | place8 12", 5}}},
        // $50 left takes 5x odds on the 6 rather than 10x.
        PlacementCase{"OddsCutToTheGameOddsTheMoneyCovers", [] { return atTenTimesOdds(BetKind::pass); }, 60,
                      {{easy(6), "pass 10", 50}, {easy(7), "on6 10 | odds6 50", 0}}},
        // Laying double odds on the 4 ($40 to win $20) is the most $50 covers:
        // 5x and 3-4-5x lay $100 and $120.
        PlacementCase{"LayOddsCutToTheGameOddsTheMoneyCovers", [] { return atTenTimesOdds(BetKind::dontPass); }, 60,
                      {{easy(4), "dontpass 10", 50}, {easy(7), "dont-on4 10 | layodds4 40", 90}}},
        // $48 laid to win $24 and its $1 commission are the most $50 covers.
        PlacementCase{"LayCutToTheWinTheMoneyCovers",
                      [] { return strategyOf(TableKind::rollwell, 100, {whilePointOn(betOf(BetKind::lay10))}); }, 50,
                      {{easy(4), "", 50}, {easy(5), "lay10 48", 1}, {easy(7), "lay10 48", 73}}}),
    caseName);

}  // namespace
}  // namespace rollwell::testing
