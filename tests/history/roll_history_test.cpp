/*
 * Checks the pages that historyPage builds for a roll and a seat after a MoneyTable game: the dice
 * and whether they were red, the point rolled, and the bets in play, won and lost. Each page also
 * shows the seat's result for that roll and its running result. openHistory is called before pages
 * are read, and historySliderMaximum then equals the number of rolls played.
 */
#include "history/roll_history.h"

#include "engine/bet_slots.h"
#include "history/history_page.h"
#include "money/money_fixture.h"

namespace rollwell {
namespace {

using RollHistoryPages = MoneyTable;

TEST_F(RollHistoryPages, EachRollShowsItsDiceItsResultAndTheSeatsRunningResult) {
    recorder.redDice = true;
    bet(slot::comeBox, 10);
    playRoll(table, 3, 4); // +10
    recorder.redDice = false;
    bet(slot::comeBox, 5);
    // The third argument places this $8 bet for seat 3; the page for seat 3 at roll 2 shows it
    // lost.
    bet(slot::comeBox, 8, 3);
    playRoll(table, 1, 2); // -5
    bet(slot::comeBox, 20);
    playRoll(table, 5, 6); // +20

    ASSERT_TRUE(openHistory(history, table));
    EXPECT_EQ(historySliderMaximum(table), 3);
    // For the human seat, the running totals come from +10, then -5, which gives 5, then +20,
    // which gives 25. Results for a single roll show a loss as "$-5".
    const char* running[] = {"$10", "$5", "$25"};
    const char* results[] = {"$10", "$-5", "$20"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const HistoryPage page = historyPage(history, k, human);
        EXPECT_EQ(page.roll, std::to_string(k));
        EXPECT_EQ(page.resultsAllRolls, running[k - 1]);
        EXPECT_EQ(page.resultsThisRoll, results[k - 1]);
    }

    const HistoryPage first = historyPage(history, 1, human);
    EXPECT_EQ(first.dice.die1, 3);
    EXPECT_EQ(first.dice.die2, 4);
    EXPECT_TRUE(first.dice.red);
    EXPECT_EQ(first.pointRolled, "7");
    EXPECT_EQ(first.betsInPlay, "Pass\\Come Line Bet --- ($10.00)\n");
    EXPECT_EQ(first.betsWon, "Pass Line - $10.00 (Bet - $10.00)\n");
    // The results panel's "No losers this roll." text is not kept in history, so a roll with no
    // losses has an empty betsLost.
    EXPECT_EQ(first.betsLost, ""); // the results panel's "No losers this roll." is not history

    const HistoryPage second = historyPage(history, 2, 3);
    EXPECT_FALSE(second.dice.red);
    EXPECT_EQ(second.betsLost, "Pass Line - $8.00\n");
    EXPECT_EQ(second.resultsAllRolls, "$-8");

    // Seat 5 placed no bets, so its page shows "No bets in play", empty won and lost lists, and
    // $0.
    const HistoryPage idle = historyPage(history, 2, 5);
    EXPECT_EQ(idle.betsInPlay, "No bets in play");
    EXPECT_EQ(idle.betsWon, "");
    EXPECT_EQ(idle.betsLost, "");
    EXPECT_EQ(idle.resultsAllRolls, "$0");
}

// Opening the window twice must not add the results twice: after a single +10 roll the running
// result is still $10.
TEST_F(RollHistoryPages, TheRunningResultIsWorkedOutAfreshEachTimeTheWindowOpens) {
    bet(slot::comeBox, 10);
    playRoll(table, 3, 4);
    ASSERT_TRUE(openHistory(history, table));
    ASSERT_TRUE(openHistory(history, table));
    EXPECT_EQ(historyPage(history, 1, human).resultsAllRolls, "$10");
}

}  // namespace
}  // namespace rollwell
