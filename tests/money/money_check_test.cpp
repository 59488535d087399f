/*
 * Checks the money manager's verdict after a roll and what a verdict does. The win goal is met
 * once the overall result reaches its amount and the loss limit once the loss reaches its amount,
 * while a skipped manager never ends a game. A won or lost game recolours the matching goal label,
 * counts the session, fills and opens the result window and speaks; the skip box's spoken
 * confirmation and stored setting are checked too.
 */
#include "money/money_check.h"

#include "money/money_status.h"

#include "money_fixture.h"

namespace rollwell {
namespace {

using MoneyCheck = MoneyTable;

// Both limits are inclusive and compared on the exact result: for $1000 at 50% and 75%, $500 wins
// but $499.9999 plays on, and -$750 loses but -$749 plays on. Each case sets the bankroll, goals,
// skip box and result again.
TEST_F(MoneyCheck, AGoalIsMetAtItsAmountAndNeverWhileTheManagerIsSkipped) {
    struct Case {
        const char* bankroll;
        int winPercent;
        int lossPercent;
        const char* overall;
        bool skip;
        GameVerdict verdict;
    };
    const Case cases[] = {
        {"1000", 50, 75, "499", false, GameVerdict::playOn},
        {"1000", 50, 75, "500", false, GameVerdict::won},
        {"1000", 50, 75, "499.9999", false, GameVerdict::playOn},
        {"1000", 50, 75, "0", false, GameVerdict::playOn},
        {"1000", 50, 75, "-749", false, GameVerdict::playOn},
        {"1000", 50, 75, "-750", false, GameVerdict::lost},
        {"1000", 50, 75, "-5000", true, GameVerdict::playOn},
        {"1000", 50, 75, "5000", true, GameVerdict::playOn},
        // A typed 40 at 1% gives goals of $0: an even game plays on, any gain or loss ends it.
        {"40", 1, 1, "0", false, GameVerdict::playOn},
        {"40", 1, 1, "1", false, GameVerdict::won},
        {"40", 1, 1, "-1", false, GameVerdict::lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bankroll) + " " + c.overall + (c.skip ? " skipped" : ""));
        confirmBankroll(c.bankroll);
        setGoals(c.winPercent, c.lossPercent);
        money.skipMoneyManager = c.skip;
        table.seat(human).overallResult = *parseMoney(c.overall);
        EXPECT_EQ(moneyManagerVerdict(money, table), c.verdict);
    }
}

// The purse and an unconfirmed $2000 pick are set after the status is shown; the window shows the
// purse as it stands, reports the confirmed $1000 as the bankroll, and the seat's bankroll goes
// back to $1000.
TEST_F(MoneyCheck, AWonGameTurnsTheWinGoalBlueAndShowsTheWinnersWindow) {
    confirmBankroll("1000");
    setGoals(50, 75);
    money.purse = dollars(620);
    table.seat(human).overallResult = dollars(500);
    showMoneyStatus(money, table);
    table.cells.statsInfo[3] = "$0";
    table.seat(human).bankroll = dollars(2000); // picked in the chooser, never confirmed

    EXPECT_EQ(checkMoneyManager(money, table), GameVerdict::won);

    EXPECT_EQ(money.labels.winGoalColour, labelColour::blue);
    EXPECT_EQ(table.sessionsWon, 1);
    EXPECT_EQ(table.sessionsLost, 0);
    EXPECT_EQ(heard.resultWindowsOpened, 1);
    const GameResultWindow& w = money.resultWindow;
    EXPECT_EQ(w.caption, "Congratulations, you are a winner");
    EXPECT_EQ(w.progress,
              "Congratulations, your win goal has been acheived.  Your winnings have been added to your Purse.");
    EXPECT_EQ(w.purse, "$620");
    EXPECT_EQ(w.winGoal, "$500");
    EXPECT_EQ(w.bankroll, "$1000");
    EXPECT_EQ(w.lossLimit, "$750");
    EXPECT_EQ(w.amountCaption, "Amount Won");
    EXPECT_EQ(w.amount, "$500");
    EXPECT_EQ(w.move, "A new craps game will start at a new craps table.");
    EXPECT_FALSE(w.grown);
    EXPECT_EQ(w.chooserText, "$  1000");
    EXPECT_EQ(heard.said.back(), "Congratulations! \\pau=800\\You made your goal.");
    EXPECT_EQ(table.seat(human).bankroll, dollars(1000));
    EXPECT_TRUE(money.roomChangePending);
}

// A loss of $760 passes the $750 limit, and the $10 still on the table grows the window to carry
// the extra notice about those bets.
TEST_F(MoneyCheck, ALostGameTurnsTheLossLimitRedAndGrowsTheWindowWhenBetsAreLeftOnTheTable) {
    confirmBankroll("1000");
    setGoals(50, 75);
    table.seat(human).overallResult = dollars(-760);
    showMoneyStatus(money, table);
    table.seat(human).moneyOnTable = dollars(10);

    EXPECT_EQ(checkMoneyManager(money, table), GameVerdict::lost);

    EXPECT_EQ(money.labels.lossLimitColour, labelColour::red);
    EXPECT_EQ(table.sessionsLost, 1);
    const GameResultWindow& w = money.resultWindow;
    EXPECT_EQ(w.caption, "Sorry, better luck next time");
    EXPECT_EQ(w.progress, "The loss limit has been met.  Your losses have been subracted from your purse.");
    EXPECT_EQ(w.amountCaption, "Amount Lost");
    EXPECT_EQ(w.amount, "$-760");
    EXPECT_TRUE(w.grown);
    EXPECT_EQ(w.extra,
              "The additional bets you have on the table will NOT be played.  The bet amount in these bets will be "
              "returned to you but will not be reflected in your purse or bank roll.");
    EXPECT_EQ(heard.said.back(), "Your loss limit has been met.");
}

// Even a $5000 loss, far past the limit, opens no window, counts no session and leaves the loss
// limit green.
TEST_F(MoneyCheck, ASkippedManagerOpensNoWindow) {
    confirmBankroll("1000");
    setGoals(50, 75);
    money.skipMoneyManager = true;
    table.seat(human).overallResult = dollars(-5000);
    EXPECT_EQ(checkMoneyManager(money, table), GameVerdict::playOn);
    EXPECT_EQ(heard.resultWindowsOpened, 0);
    EXPECT_EQ(table.sessionsLost, 0);
    EXPECT_EQ(money.labels.lossLimitColour, labelColour::green);
}

// Each change of the box is spoken and written to the settings as true or false.
TEST_F(MoneyCheck, TheSkipBoxIsConfirmedAloudAndStored) {
    setSkipMoneyManager(money, true);
    EXPECT_TRUE(money.skipMoneyManager);
    EXPECT_EQ(heard.said.back(), "The Money Manager will not activate. ");
    EXPECT_EQ(setting("Skip Money Manager"), "true");
    setSkipMoneyManager(money, false);
    EXPECT_EQ(heard.said.back(), "The Money Manager will activate.");
    EXPECT_EQ(setting("Skip Money Manager"), "false");
}

}  // namespace
}  // namespace rollwell
