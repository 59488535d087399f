// The kinds' exact edges, worked out on the game's rules, against the same
// edges worked out by hand from the table's payoffs, and the simulator's long
// run against them.
#include "sim/exact_edges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "sim/simulated_game.h"

namespace rollwell::sim {
namespace {

const std::array<Fraction, kindCount>& edges() {
    static const std::array<Fraction, kindCount> worked = exactEdges(rollwellTable());
    return worked;
}

struct HandEdge {
    Kind kind;
    Fraction edge;
};

// Chances by total: 2 and 12 1/36, 3 and 11 2/36, 4 and 10 3/36, 5 and 9
// 4/36, 6 and 8 5/36, 7 6/36. A number n with w ways then comes before a 7
// w/(w+6) of the time. Stakes are the simulated human's.
TEST(ExactEdges, AreThePayoffsWorkedOutByHand) {
    const std::array<HandEdge, 16> cases{{
        // Pass ($10): 7 or 11 win, 2, 3 or 12 lose, a number wins if it comes
        // again before a 7 (a come-out 7 cannot come between): the usual 7/495.
        {pass, Fraction(7, 495)},
        // Don't pass ($10): 2 and 3 win (3/36), a 7 loses (6/36), 11 and 12
        // leave it standing; behind n it wins on a 7, loses on n. Wins
        // 3/36 + sum w/36 * 6/(w+6), loses 6/36 + sum w/36 * w/(w+6), over the
        // 33/36 that decide: (loss - win) / (33/36) = -83/1815, for the player.
        {dontPass, Fraction(-83, 1815)},
        // Come ($10), put down every roll a point p is on: 7 and 11 win, 2, 3
        // and 12 lose; on a number m it wins when m comes and loses only to a
        // seven-out, so from a come-out it rides through 7s until a new point
        // is made. Seven equations for each m (the point off or on each
        // number), weighted by the share of rolls at each point (55, 66, 75,
        // 75, 66, 55 in 557 of all rolls; 165 are come-out rolls).
        {come, Fraction(-21544968631, 371839954869)},
        // Place 4 ($10, pays 9 to 5): 18 a third of the time, -10 two thirds.
        {place4, Fraction(1, 15)},
        // Place 6 ($12, pays 7 to 6): 14 five times in eleven, -12 six times.
        {Kind(place4 + 2), Fraction(1, 66)},
        // Buy 4 ($20, pays 2 to 1, $1 commission): up every roll, working on
        // the come-out, lost only to a seven-out; its commission is charged
        // after its first roll unless that roll sweeps it. Over the table's
        // states and whether the bet is new this roll, per unit staked.
        {buy4, Fraction(-4007, 20115)},
        // Lay 4 (to win $20: $40 at 2 to 1, $1 commission), off on the
        // come-out: 6/9 * 20 - 3/9 * 40 - 1 = -1 per $40.
        {lay4, Fraction(1, 40)},
        // Lay 6 (to win $20: $24 at 6 to 5): 6/11 * 20 - 5/11 * 24 - 1 = -1 per $24.
        {Kind(lay4 + 2), Fraction(1, 24)},
        // Odds pay true odds behind a line bet: nothing either way.
        {odds, Fraction(0)},
        // Hard 4 ($5, one roll, 7 times on 2-2): (35 - 35 * 5) / 36 per $5.
        {hard4, Fraction(7, 9)},
        // Hard 6 ($5, one roll, 9 times on 3-3): (45 - 35 * 5) / 36 per $5.
        {hard6, Fraction(13, 18)},
        // Big 6 ($10, one roll, even money on 6): (5 - 31) / 36.
        {big6, Fraction(13, 18)},
        // Field ($10): even money on 3, 4, 9, 10, 11 (14/36), double on 2
        // and 12 (2/36), lost on 5 to 8 (20/36): (14 + 4 - 20) / 36.
        {field, Fraction(1, 18)},
        // Any seven ($5, 4 times): (6 * 4 - 30) / 36 per unit.
        {any7, Fraction(1, 6)},
        // Two ($5, 30 times): (30 - 35) / 36 per unit.
        {two, Fraction(5, 36)},
        // Horn ($4, a dollar on each of 2, 3, 11, 12, the other three lost
        // when one wins): 2 or 12 net 30 - 3, 3 or 11 net 15 - 3, else -4:
        // (2 * 27 + 4 * 12 - 30 * 4) / 36 per $4.
        {horn, Fraction(1, 8)},
    }};
    for (const HandEdge& c : cases) {
        EXPECT_EQ(edges()[c.kind].text(), c.edge.text()) << kindName(c.kind);
    }
}

// A kind's exact edge is the same whichever of its numbers or twins it is.
TEST(ExactEdges, TwinKindsAgree) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(edges()[place4 + i], edges()[place4 + 5 - i]);
        EXPECT_EQ(edges()[buy4 + i], edges()[buy4 + 5 - i]);
        EXPECT_EQ(edges()[lay4 + i], edges()[lay4 + 5 - i]);
    }
    EXPECT_EQ(edges()[dontPass], edges()[dontCome]);
    EXPECT_EQ(edges()[big6], edges()[big8]);
    EXPECT_EQ(edges()[hard4], edges()[hard10]);
    EXPECT_EQ(edges()[two], edges()[twelve]);
}

// The edges follow the table's rules.
TEST(ExactEdges, FollowTheRules) {
    TableRules rules = rollwellTable();
    // 3 times on 12: (14 + 2 + 3 - 20) / 36.
    rules.fieldTimesOnTwelve = 3;
    // A standing hard 6 ($5, 9 times) wins on 3-3 before an easy 6 or a 7:
    // one time in 11, (45 - 10 * 5) / 11 per $5.
    rules.hardwaysOneRoll = false;
    const std::array<Fraction, kindCount> edges = exactEdges(rules);
    EXPECT_EQ(edges[field].text(), Fraction(1, 36).text());
    EXPECT_EQ(edges[hard6].text(), Fraction(1, 11).text());
}

TEST(ExactEdges, AMillionSimulatedRollsLieWithinFourStandardErrors) {
    SimulatedGame game(7);
    game.leaveUnread();
    for (int n = 0; n < 1'000'000; ++n) game.playRoll();
    for (int k = 0; k < kindCount; ++k) {
        const double se = game.ledger().standardError(k);
        ASSERT_TRUE(std::isfinite(se) && se > 0) << kindName(k);
        EXPECT_NEAR(game.ledger().edge(k), edges()[k].toDouble(), 4 * se) << kindName(k);
    }
}

TEST(Fraction, KeepsLowestTermsAndRefusesToOverflow) {
    EXPECT_EQ(Fraction(6, -8).text(), "-3/4");
    EXPECT_EQ((Fraction(1, 6) + Fraction(1, 3)).text(), "1/2");
    EXPECT_EQ((Fraction(2, 3) * Fraction(9, 4)).text(), "3/2");
    EXPECT_EQ((Fraction(1, 2) / Fraction(1, 4)).text(), "2");
    const Fraction huge(Fraction::Int{1} << 100, 1);
    EXPECT_THROW(huge * huge, std::overflow_error);
    EXPECT_THROW(Fraction(1) / Fraction(0), std::domain_error);
}

}  // namespace
}  // namespace rollwell::sim
