// The exact edges, worked out on the game's rules, against the same edges
// worked out by hand from the table's payoffs.
#include "edges/exact_edges.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace rollwell {
namespace {

// A kind and the number after it, for the twins and the numbers' rows.
BetKind plus(BetKind kind, int i) {
    return catalogue::kindAt(kind, i);
}

// The six kinds of a number group, from the 4's.
BetGroup onEveryNumber(BetKind first) {
    BetGroup group;
    for (int i = 0; i < 6; ++i) group.push_back(plus(first, i));
    return group;
}

BetGroup withOdds(BetKind line, BetKind firstOdds) {
    BetGroup group{line};
    for (BetKind odds : onEveryNumber(firstOdds)) group.push_back(odds);
    return group;
}

struct HandEdge {
    BetGroup group;
    OddsMultiple oddsMultiple;
    Fraction edge;
};

// Chances by total: 2 and 12 1/36, 3 and 11 2/36, 4 and 10 3/36, 5 and 9
// 4/36, 6 and 8 5/36, 7 6/36. A number n with w ways then comes before a 7
// w/(w+6) of the time. Stakes are the simulated human's.
TEST(ExactEdges, AreThePayoffsWorkedOutByHand) {
    const HandEdge cases[] = {
        // Pass ($10): 7 or 11 win, 2, 3 or 12 lose, a number wins if it comes
        // again before a 7 (a come-out 7 cannot come between): the usual 7/495.
        {{BetKind::pass}, OddsMultiple::x1, Fraction(7, 495)},
        // With odds behind the point, paid at true odds: the same loss over
        // the pass line's stake and the odds' on the 24/36 that make a point,
        // 7/495 / (1 + 2/3) at 1x and 7/495 / (1 + 4/3) at 2x.
        {withOdds(BetKind::pass, BetKind::odds4), OddsMultiple::x1, Fraction(7, 825)},
        {withOdds(BetKind::pass, BetKind::odds4), OddsMultiple::x2, Fraction(1, 165)},
        // Don't pass ($10): 2 and 3 win (3/36), a 7 loses (6/36), 11 and 12
        // leave it standing; behind n it wins on a 7, loses on n. Wins
        // 3/36 + sum w/36 * 6/(w+6), loses 6/36 + sum w/36 * w/(w+6), over the
        // 33/36 that decide: (loss - win) / (33/36) = -83/1815, for the player.
        {{BetKind::dontPass}, OddsMultiple::x1, Fraction(-83, 1815)},
        {{BetKind::dontCome}, OddsMultiple::x1, Fraction(-83, 1815)},
        // With 1x lay odds to win $10: $20 on the 4 and 10 is true, but $15
        // raised to $16 on the 5 and 9 and $12 raised to $15 on the 6 and 8
        // are not. Per come-out roll the don't pass nets 83/198 for the
        // player on 55/6 staked; the odds lose 2 x (4/36 x 2/5 + 5/36 x 15/11)
        // = 463/990 on 2 x (3 x 20 + 4 x 16 + 5 x 15) / 36 = 199/18 staked:
        // (463/990 - 83/198) / (55/6 + 199/18), for the house.
        {withOdds(BetKind::dontPass, BetKind::layOdds4), OddsMultiple::x1, Fraction(12, 5005)},
        // Come ($10), put down every roll a point p is on: 7 and 11 win, 2, 3
        // and 12 lose; on a number m it wins when m comes and loses only to a
        // seven-out, so from a come-out it rides through 7s until a new point
        // is made. Seven equations for each m (the point off or on each
        // number), weighted by the share of rolls at each point (55, 66, 75,
        // 75, 66, 55 in 557 of all rolls; 165 are come-out rolls).
        {{BetKind::come}, OddsMultiple::x1, Fraction(-21544968631, 371839954869)},
        // Place 4 ($10, pays 9 to 5): 18 a third of the time, -10 two thirds.
        {{BetKind::place4}, OddsMultiple::x1, Fraction(1, 15)},
        // Place 6 ($12, pays 7 to 6): 14 five times in eleven, -12 six times.
        {{BetKind::place6}, OddsMultiple::x1, Fraction(1, 66)},
        // Buy 4 ($20, pays 2 to 1, $1 commission): up every roll, working on
        // the come-out, lost only to a seven-out; its commission is charged
        // after its first roll unless that roll sweeps it. Over the table's
        // states and whether the bet is new this roll, per unit staked.
        {{BetKind::buy4}, OddsMultiple::x1, Fraction(-4007, 20115)},
        // Lay 4 (to win $20: $40 at 2 to 1, $1 commission), off on the
        // come-out: 6/9 * 20 - 3/9 * 40 - 1 = -1 per $40.
        {{BetKind::lay4}, OddsMultiple::x1, Fraction(1, 40)},
        // Lay 6 (to win $20: $24 at 6 to 5): 6/11 * 20 - 5/11 * 24 - 1 = -1 per $24.
        {{BetKind::lay6}, OddsMultiple::x1, Fraction(1, 24)},
        // Odds pay true odds behind a line bet: nothing either way.
        {onEveryNumber(BetKind::odds4), OddsMultiple::x1, Fraction(0)},
        // Hard 4 ($5, one roll, 7 times on 2-2): (35 - 35 * 5) / 36 per $5.
        {{BetKind::hard4}, OddsMultiple::x1, Fraction(7, 9)},
        // Hard 6 ($5, one roll, 9 times on 3-3): (45 - 35 * 5) / 36 per $5.
        {{BetKind::hard6}, OddsMultiple::x1, Fraction(13, 18)},
        // Big 6 ($10, one roll, even money on 6): (5 - 31) / 36.
        {{BetKind::big6}, OddsMultiple::x1, Fraction(13, 18)},
        // Field ($10): even money on 3, 4, 9, 10, 11 (14/36), double on 2
        // and 12 (2/36), lost on 5 to 8 (20/36): (14 + 4 - 20) / 36.
        {{BetKind::field}, OddsMultiple::x1, Fraction(1, 18)},
        // Any seven ($5, 4 times): (6 * 4 - 30) / 36 per unit.
        {{BetKind::any7}, OddsMultiple::x1, Fraction(1, 6)},
        // Two ($5, 30 times): (30 - 35) / 36 per unit.
        {{BetKind::two}, OddsMultiple::x1, Fraction(5, 36)},
        // Horn ($4, a dollar on each of 2, 3, 11, 12, the other three lost
        // when one wins): 2 or 12 net 30 - 3, 3 or 11 net 15 - 3, else -4:
        // (2 * 27 + 4 * 12 - 30 * 4) / 36 per $4.
        {{BetKind::horn}, OddsMultiple::x1, Fraction(1, 8)},
    };
    for (const HandEdge& c : cases) {
        const Fraction edge = exactEdges(rollwellTable(), c.oddsMultiple, {&c.group, 1}).front();
        EXPECT_EQ(edge.text(), c.edge.text()) << factsOf(c.group.front()).name << " with " << c.group.size() - 1
                                              << " more at " << oddsMultipleText(c.oddsMultiple);
    }
}

// A kind's exact edge is the same whichever of its numbers or twins it is.
TEST(ExactEdges, TwinKindsAgree) {
    std::vector<std::pair<BetKind, BetKind>> twins{{BetKind::big6, BetKind::big8},
                                                   {BetKind::hard4, BetKind::hard10},
                                                   {BetKind::two, BetKind::twelve}};
    for (int i = 0; i < 3; ++i)
        for (BetKind first : {BetKind::place4, BetKind::buy4, BetKind::lay4})
            twins.emplace_back(plus(first, i), plus(first, 5 - i));
    std::vector<BetGroup> groups;
    for (const auto& [a, b] : twins) {
        groups.push_back({a});
        groups.push_back({b});
    }
    const std::vector<Fraction> edges = exactEdges(rollwellTable(), OddsMultiple::x1, groups);
    for (std::size_t t = 0; t < twins.size(); ++t)
        EXPECT_EQ(edges[2 * t], edges[2 * t + 1]) << factsOf(twins[t].first).name;
}

// The edges follow the table's rules.
TEST(ExactEdges, FollowTheRules) {
    TableRules rules = rollwellTable();
    // 3 times on 12: (14 + 2 + 3 - 20) / 36.
    rules.fieldTimesOnTwelve = 3;
    // A standing hard 6 ($5, 9 times) wins on 3-3 before an easy 6 or a 7:
    // one time in 11, (45 - 10 * 5) / 11 per $5.
    rules.hardwaysOneRoll = false;
    const BetGroup groups[] = {{BetKind::field}, {BetKind::hard6}};
    const std::vector<Fraction> edges = exactEdges(rules, OddsMultiple::x1, groups);
    EXPECT_EQ(edges[0].text(), Fraction(1, 36).text());
    EXPECT_EQ(edges[1].text(), Fraction(1, 11).text());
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
}  // namespace rollwell
