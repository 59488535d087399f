/*
 * Checks the money status shown after a roll: the signed game-result text, which goal label lights
 * for the direction the result is heading, the statistics columns and the purse, and the session
 * count labels.
 */
#include "money/money_status.h"

#include "money_fixture.h"

namespace rollwell {
namespace {

using MoneyStatus = MoneyTable;

// A positive result lights the win goal green and a negative one the loss limit, the other staying
// silver; zero leaves both silver.
TEST_F(MoneyStatus, TheGameResultIsSignedAndLightsTheGoalItIsHeadingFor) {
    struct Case {
        const char* overall;
        const char* text;
        Rgb winGoal;
        Rgb lossLimit;
    };
    const Case cases[] = {
        {"25", "+ $ 25.00", labelColour::green, labelColour::silver},
        {"22.5", "+ $ 22.5.00", labelColour::green, labelColour::silver},
        {"0", "$ 0.00", labelColour::silver, labelColour::silver},
        {"-150", "- $ 150.00", labelColour::silver, labelColour::green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overall);
        table.seat(human).overallResult = *parseMoney(c.overall);
        showMoneyStatus(money, table);
        EXPECT_EQ(money.labels.gameResult, c.text);
        EXPECT_EQ(money.labels.winGoalColour, c.winGoal);
        EXPECT_EQ(money.labels.lossLimitColour, c.lossLimit);
        EXPECT_EQ(money.gameResult, *parseMoney(c.overall));
    }
}

// Settling seat 2 changes nothing on screen; settling the human's seat writes bankroll, overall
// and roll result to columns 4 to 6 and adds the -$5 roll result to the $20 purse, giving $15.
TEST_F(MoneyStatus, OnlyTheDisplaySeatsSettlementMovesTheStatisticsAndThePurse) {
    confirmBankroll("1000");
    money.purse = dollars(20);
    table.seat(human).overallResult = dollars(-150);
    table.seat(human).rollResult = dollars(-5);
    table.seat(2).overallResult = dollars(40);
    table.seat(2).rollResult = dollars(40);

    showSettledMoney(money, table, 2);
    EXPECT_EQ(money.purse, dollars(20));
    EXPECT_EQ(money.labels.gameResult, "");

    showSettledMoney(money, table, human);
    EXPECT_EQ(table.cells.statsInfo[4], "$1000");
    EXPECT_EQ(table.cells.statsInfo[5], "$-150");
    EXPECT_EQ(table.cells.statsInfo[6], "$-5");
    EXPECT_EQ(money.purse, dollars(15));
    EXPECT_EQ(money.labels.purse, "Your Purse $15");
    EXPECT_EQ(money.labels.gameResult, "- $ 150.00");
}

TEST_F(MoneyStatus, SessionCountsAreWrittenWithTheirOwnSpacing) {
    table.sessionNumber = 3;
    table.sessionsWon = 1;
    table.sessionsLost = 12;
    showSessionCounts(money, table);
    EXPECT_EQ(money.labels.session, "Session 3");
    EXPECT_EQ(money.labels.won, "Won  1");
    EXPECT_EQ(money.labels.lost, "Lost 12");
}

}  // namespace
}  // namespace rollwell
