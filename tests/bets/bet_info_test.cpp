#include "bets/bet_info.h"

#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "engine/table_rules.h"

namespace rollwell {
namespace {

// The figures are this table's, worked out by hand in
// tests/edges/exact_edges_test.cpp where they are not worked out here.
TEST(BetInfo, TrueOddsAndHouseEdgeByPanelRowAndGameOdds) {
    struct Case {
        Family family;
        int row;
        OddsMultiple oddsMultiple;
        const char* trueOdds;
        const char* edge;
    };
    // Place bets: 6 ways of a 7 against the number's; the edge is what is
    // lost of the stake over the rolls that decide, e.g. on 6 (6 - 5 x 7/6) / 11.
    // Centre bets on this table are one-roll bets: a hard 4 has 35 ways
    // against it and pays 7, (35 - 7) / 36; big 6 31 against 5, (31 - 5) / 36;
    // the horn's quarters pay 30, 15, 15, 30 and the other three lose.
    // A lay of 4 risks 2 to win 1 less a 5% commission on the win, off on
    // the come-out: (3 x 2 - 6 x 1 + 9 x 0.05) / 9 per 2 staked.
    // A buy bet works on the come-out and comes down after a win: on the 4
    // it is the player's by 4007/20115, on the 8 by 22597/154110.
    // The free odds panel tells the pass line with odds: 7/495 over the
    // pass line's stake and the odds' on the 2/3 of decisions with a point,
    // 7/495 / (5/3) at 1x and 7/495 / (7/3) at 2x. The lay odds panel tells
    // the don't pass with lay odds, whose stakes raised to even payoffs
    // leave the house 12/5005 at 1x.
    const Case cases[] = {
        {Family::place, 2, OddsMultiple::x1, "6 - 5", "1.52%"},
        {Family::place, 0, OddsMultiple::x1, "2 - 1", "6.67%"},
        {Family::place, 4, OddsMultiple::x1, "3 - 2", "4.00%"},
        {Family::place, 5, OddsMultiple::x2, "2 - 1", "6.67%"},
        {Family::buy, 0, OddsMultiple::x1, "", "-19.92%"},
        {Family::buy, 3, OddsMultiple::x2, "", "-14.66%"},
        {Family::layNo, 0, OddsMultiple::x2, "", "2.50%"},
        {Family::layNo, 1, OddsMultiple::x1, "", "3.33%"},
        {Family::layNo, 3, OddsMultiple::x1, "", "4.17%"},
        {Family::rightOdds, 1, OddsMultiple::x1, "", "0.85%"},
        {Family::rightOdds, 1, OddsMultiple::x2, "", "0.61%"},
        {Family::freeOddsOnNo, 5, OddsMultiple::x1, "", "0.24%"},
        {Family::proposition, 0, OddsMultiple::x1, "5 - 1", "16.67%"},
        {Family::proposition, 1, OddsMultiple::x1, "8 - 1", "11.11%"},
        {Family::proposition, 2, OddsMultiple::x1, "17 - 1", "11.11%"},
        {Family::proposition, 3, OddsMultiple::x1, "Varies", "12.50%"},
        {Family::proposition, 4, OddsMultiple::x1, "35 - 1", "77.78%"},
        {Family::proposition, 5, OddsMultiple::x1, "35 - 1", "72.22%"},
        {Family::proposition, 6, OddsMultiple::x1, "35 - 1", "72.22%"},
        {Family::proposition, 7, OddsMultiple::x1, "35 - 1", "77.78%"},
        {Family::proposition, 8, OddsMultiple::x1, "35 - 1", "13.89%"},
        {Family::proposition, 9, OddsMultiple::x1, "17 - 1", "11.11%"},
        {Family::proposition, 10, OddsMultiple::x1, "35 - 1", "13.89%"},
        {Family::bigSixEight, 1, OddsMultiple::x1, "31 - 5", "72.22%"},
        {Family::field, 0, OddsMultiple::x1, "", "5.56%"},
        // The line panels tell theirs through linePanelInfo.
        {Family::passCome, 0, OddsMultiple::x1, "", ""},
        {Family::dontPassCome, 0, OddsMultiple::x2, "", ""},
        {Family::place, 6, OddsMultiple::x1, "", ""},
        {Family::none, 0, OddsMultiple::x1, "", ""},
    };
    for (const Case& c : cases) {
        const BetInfo info = betInfo(c.family, c.row, c.oddsMultiple, rollwellTable());
        EXPECT_EQ(info.trueOdds, c.trueOdds) << familyCode(c.family) << "/" << c.row;
        EXPECT_EQ(info.houseEdge, c.edge) << familyCode(c.family) << "/" << c.row << " at " << oddsMultipleText(c.oddsMultiple);
    }
}

// The line panels: the pass line 7/495; the come bet, which a come-out 7
// leaves standing on its number, and the don't bets, which an 11 leaves in
// the bar, are the player's (21544968631/371839954869 and 83/1815).
TEST(BetInfo, LinePanelsTellTheirBetAloneAndWithOdds) {
    struct Case {
        bool rightWay;
        bool comeOut;
        OddsMultiple oddsMultiple;
        const char* edge;
        const char* note;
    };
    const Case cases[] = {
        {true, true, OddsMultiple::x1, "1.41%", "Free Odds Bets on the number reduces house vigorish to 0.85%"},
        {true, true, OddsMultiple::x2, "1.41%", "Free Odds Bets on the number reduces house vigorish to 0.61%"},
        {true, false, OddsMultiple::x1, "-5.79%", "Free Odds Bets on the number leave the player an edge of 3.52%"},
        {false, true, OddsMultiple::x1, "-4.57%", "Free Odds (Lay) on the number reduces house vigorish to 0.24%"},
        {false, false, OddsMultiple::x2, "-4.57%", "Free Odds (Lay) on the number leave the player an edge of 1.07%"},
    };
    for (const Case& c : cases) {
        const LinePanelInfo info = linePanelInfo(c.rightWay, c.comeOut, c.oddsMultiple, rollwellTable());
        EXPECT_EQ(info.houseEdge, c.edge) << c.rightWay << c.comeOut << oddsMultipleText(c.oddsMultiple);
        EXPECT_EQ(info.oddsNote, c.note) << c.rightWay << c.comeOut << oddsMultipleText(c.oddsMultiple);
    }
}

// Standing hardways and big 6 and 8 and a field paying 3 on 12 are told as
// their table plays them: a hard 6 against its 4 easy ways and 6 sevens,
// (10 - 9) / 11; big 6 against 6 sevens, (6 - 5) / 11; the field
// (20 - 14 - 2 - 3) / 36.
TEST(BetInfo, FollowsTheTablesRules) {
    TableRules rules = rollwellTable();
    rules.hardwaysOneRoll = false;
    rules.bigSixEightOneRoll = false;
    rules.fieldTimesOnTwelve = 3;
    const BetInfo hard6 = betInfo(Family::proposition, 5, OddsMultiple::x1, rules);
    EXPECT_EQ(hard6.trueOdds, "10 - 1");
    EXPECT_EQ(hard6.houseEdge, "9.09%");
    const BetInfo big6 = betInfo(Family::bigSixEight, 0, OddsMultiple::x1, rules);
    EXPECT_EQ(big6.trueOdds, "6 - 5");
    EXPECT_EQ(big6.houseEdge, "9.09%");
    EXPECT_EQ(betInfo(Family::field, 0, OddsMultiple::x1, rules).houseEdge, "2.78%");
    // A lay commission of 10% taken from wins only: (3 x 2 - 6 x 0.9) / 9 per 2.
    rules.commissionPercent = 10;
    rules.commissionTime = CommissionTime::onWin;
    EXPECT_EQ(betInfo(Family::layNo, 0, OddsMultiple::x1, rules).houseEdge, "3.33%");
    // A casino's come bet, lost to a come-out 7 on its number, is the pass
    // line's 7/495; its don't pass, lost to 7 and 11, won on 2 and 3 and
    // standing on 12 alone, loses 8/36 + sum w/36 x w/(w+6) against
    // 3/36 + sum w/36 x 6/(w+6) over the 35/36 that decide: 27/1925 (the
    // casino's 1.36% counts the 12's pushes as bets too).
    rules.comeBetsOnNumbersLoseOnComeOutSeven = true;
    rules.dontBarLosesOn = totals({7, 11});
    EXPECT_EQ(linePanelInfo(true, false, OddsMultiple::x1, rules).houseEdge, "1.41%");
    EXPECT_EQ(linePanelInfo(false, true, OddsMultiple::x1, rules).houseEdge, "1.40%");
}

}  // namespace
// The casino table's panels tell a casino's figures: standing hard ways and
// big 6 and 8, the field's triple 12, buy and lay bets charged $1 only on a
// win, the don't pass counting its bar-12 pushes as bets (3/220); the pass
// line with 3-4-5x odds behind it leaves the house 0.37%.
TEST(BetInfo, TheCasinoTablesPanelsTellACasinosFigures) {
    const TableRules casino = casinoTable();
    using enum OddsMultiple;
    struct Case {
        Family family;
        int row;
        const char* trueOdds;
        const char* edge;
    };
    const Case cases[] = {
        {Family::proposition, 6, "10 - 1", "9.09%"}, {Family::proposition, 4, "8 - 1", "11.11%"},
        {Family::bigSixEight, 0, "6 - 5", "9.09%"},  {Family::field, 0, "", "2.78%"},
        {Family::place, 2, "6 - 5", "1.52%"},        {Family::place, 0, "2 - 1", "6.67%"},
        {Family::buy, 0, "", "1.67%"},               {Family::layNo, 2, "", "2.27%"},
        {Family::proposition, 0, "5 - 1", "16.67%"}, {Family::proposition, 3, "Varies", "12.50%"},
    };
    for (const Case& c : cases) {
        const BetInfo info = betInfo(c.family, c.row, x345, casino);
        EXPECT_EQ(info.trueOdds, c.trueOdds) << familyCode(c.family) << "/" << c.row;
        EXPECT_EQ(info.houseEdge, c.edge) << familyCode(c.family) << "/" << c.row;
    }
    EXPECT_EQ(linePanelInfo(true, true, x345, casino).houseEdge, "1.41%");
    EXPECT_EQ(linePanelInfo(true, false, x345, casino).houseEdge, "1.41%");
    EXPECT_EQ(linePanelInfo(false, true, x345, casino).houseEdge, "1.36%");
    EXPECT_EQ(linePanelInfo(true, true, x345, casino).oddsNote,
              "Free Odds Bets on the number reduces house vigorish to 0.37%");
    EXPECT_EQ(betInfo(Family::rightOdds, 0, x345, casino).houseEdge, "0.37%");
}

}  // namespace rollwell
