// Whole games: bets straight onto the table, rolls through the roll cycle,
// the money manager's verdict after each roll and the game that follows.
#include "engine/bet_slots.h"
#include "history/history_page.h"
#include "money/bankroll_chooser.h"
#include "money_fixture.h"

namespace rollwell {
namespace {

using MoneyGame = MoneyTable;

// A come box bet on the come-out plays as the pass line: a 7 wins $100 and an 11 then wins $400,
// reaching 50% of $1000. After the OK, a craps 2 loses $750, exactly the 75% limit, taking the
// purse from $500 to -$250.
TEST_F(MoneyGame, AWonGameAndALostGameEachLeadToANewGameWithTheSameBankroll) {
    confirmBankroll("1000");
    setGoals(50, 75);

    bet(slot::comeBox, 100);
    EXPECT_EQ(roll(3, 4), GameVerdict::playOn);
    EXPECT_EQ(money.labels.gameResult, "+ $ 100.00");
    EXPECT_EQ(money.labels.purse, "Your Purse $100");
    EXPECT_EQ(table.cells.statsInfo[5], "$100");
    EXPECT_EQ(table.cells.statsInfo[6], "$100");

    bet(slot::comeBox, 400);
    EXPECT_EQ(roll(5, 6), GameVerdict::won);
    EXPECT_EQ(money.resultWindow.caption, "Congratulations, you are a winner");
    EXPECT_EQ(money.resultWindow.amount, "$500");
    EXPECT_EQ(money.resultWindow.purse, "$500");
    EXPECT_EQ(table.sessionsWon, 1);

    ASSERT_TRUE(pressGameResultOk(game, rooms));
    EXPECT_EQ(table.sessionNumber, 2);
    EXPECT_EQ(table.seat(human).overallResult, Money{});
    EXPECT_EQ(table.seat(human).sessionBankroll, dollars(1000));

    bet(slot::comeBox, 750);
    EXPECT_EQ(roll(1, 1), GameVerdict::lost);
    EXPECT_EQ(table.rollNumber, 3); // the history carries on across the game end
    EXPECT_EQ(money.resultWindow.caption, "Sorry, better luck next time");
    EXPECT_EQ(money.resultWindow.amount, "$-750");
    EXPECT_EQ(money.resultWindow.purse, "$-250");
    EXPECT_EQ(money.labels.purse, "Your Purse $-250");
    EXPECT_EQ(table.sessionsLost, 1);

    ASSERT_TRUE(pressGameResultOk(game, rooms));
    EXPECT_EQ(table.sessionNumber, 3);
    EXPECT_EQ(money.labels.won, "Won  1");
    EXPECT_EQ(money.labels.lost, "Lost 1");
    EXPECT_EQ(table.seat(human).bankroll, dollars(1000));
    // The first OK goes to the rotation's first room and the second to the one after it, and
    // neither asks for the bankroll again.
    EXPECT_EQ(heard.rooms, (std::vector<std::string>{"Blue Night 1.jpg", "Green Apple 0.jpg"}));
    EXPECT_EQ(heard.bankrollWaits, 0);
}

// Choice 2 confirmed at the default goals gives a $225 loss limit; the come-out 6 sets the point
// with $100 on it, and the seven-out takes that and the $125 place bet on 8, a loss of exactly
// $225.
TEST_F(MoneyGame, ASevenOutThatReachesTheLossLimitExactlyEndsTheGame) {
    ASSERT_TRUE(pickBankrollChoice(money, table, 2));
    ASSERT_TRUE(pressBankrollOk(money, table, money.labels.chooserText));
    ASSERT_EQ(money.lossLimitAmount, dollars(225));

    bet(slot::comeBox, 100);
    EXPECT_EQ(roll(2, 4), GameVerdict::playOn);
    bet(slot::place + 3, 125);
    EXPECT_EQ(roll(3, 4), GameVerdict::lost);

    EXPECT_EQ(table.seat(human).overallResult, dollars(-225));
    EXPECT_FALSE(money.resultWindow.grown); // the seven-out swept the table
    ASSERT_TRUE(openHistory(history, table));
    const HistoryPage page = historyPage(history, 2, human);
    EXPECT_EQ(page.betsInPlay, "Pass\\Come to 6 Bet -- ($100.00)\nPlace Bet on 8 --- ($125.00)\n");
    EXPECT_EQ(page.resultsAllRolls, "$-225");
    EXPECT_EQ(page.betsWon, "");
}

// With $100 at 50% and 75%, a $1000 win passes the win goal and a $3000 loss then passes the loss
// limit, yet play goes on; the purse still follows the overall result to -$2000.
TEST_F(MoneyGame, ASkippedManagerPlaysOnPastBothGoals) {
    confirmBankroll("100");
    setGoals(50, 75);
    money.skipMoneyManager = true;

    bet(slot::comeBox, 1000);
    EXPECT_EQ(roll(3, 4), GameVerdict::playOn);
    bet(slot::comeBox, 3000);
    EXPECT_EQ(roll(1, 2), GameVerdict::playOn);

    EXPECT_EQ(table.seat(human).overallResult, dollars(-2000));
    EXPECT_EQ(money.purse, dollars(-2000));
    EXPECT_EQ(heard.resultWindowsOpened, 0);
    EXPECT_EQ(table.sessionNumber, 1);
}

}  // namespace
}  // namespace rollwell
