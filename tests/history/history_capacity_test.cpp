/*
 * Tests the history's limit of 1000 rolls. The dealer warns at 995 and at 1000 rolls, and
 * rollNumber goes back to 0 once roll 1001 is recorded. Rows of a roll past the limit are neither
 * written nor read. The first test calls recordBetsInPlay directly to reach the limit check, while
 * the others go through full rolls with playRoll.
 */
#include "history/history_capacity.h"

#include <utility>
#include <vector>

#include "base/character_voices.h"
#include "engine/bet_slots.h"
#include "history/bets_in_play.h"
#include "history/history_page.h"
#include "money/money_fixture.h"

namespace rollwell {
namespace {

using HistoryCapacity = MoneyTable;

TEST_F(HistoryCapacity, TheDealerWarnsFiveRollsAheadAndAtTheLastRollThenTheHistoryStartsOver) {
    struct Case {
        int rollNumber;
        const char* said; // nullptr: nothing
        int rollNumberAfter;
    };
    // Only 995 and 1000 give a warning. 994, 996 and 999 are silent, and 1001 is the first roll
    // that puts rollNumber back to 0.
    const Case cases[] = {
        {994, nullptr, 994},
        {995,
         "You have 995 dice rolls currently in the history section.  \\pau=600\\This game can only store 1000 rolls.  "
         "\\pau=600\\The dice roll history will be reset \\pau=400\\after the number of dice rolls in the history "
         "section exceed 1000 rolls.\n\n",
         995},
        {996, nullptr, 996},
        {999, nullptr, 999},
        {1000,
         "You have 1000 dice rolls currently stored in the history section.  \\pau=600\\This game can only store 1000 "
         "rolls.  \\pau=600\\The dice roll history will be reset on the next dice roll.\n\n",
         1000},
        {1001,
         "You have 1000 dice rolls in the history section.  \\pau=600\\This game can only store 1000 rolls.  "
         "\\pau=600\\The dice roll history is being reset .\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rollNumber);
        table.rollNumber = c.rollNumber;
        recordBetsInPlay(history, table);
        // capacityNotice is compared on every case, so a silent roll must leave it empty.
        EXPECT_EQ(history.capacityNotice, c.said ? c.said : "");
        EXPECT_EQ(table.rollNumber, c.rollNumberAfter);
    }
}

TEST_F(HistoryCapacity, TheRollPastTheCapacityIsLeftOutAndTheNextRollIsRollOne) {
    table.rollNumber = 999;
    bet(slot::comeBox, 10);
    // With rollNumber at 999 this roll is 1000, the last one stored, so its $10 win is written.
    playRoll(table, 3, 4); // roll 1000
    ASSERT_EQ(history.row(1000)->rollResult[human], dollars(10));

    bet(slot::comeBox, 10);
    playRoll(table, 5, 6); // roll 1001 starts the history over
    EXPECT_EQ(table.rollNumber, 0);
    // After the restart, row 1000's result is cleared and row 1001 receives nothing.
    EXPECT_EQ(history.row(1000)->rollResult[human], Money{});
    EXPECT_EQ(history.row(1001)->betsInPlay[human], "");
    // With rollNumber 0 there is no history, so opening is refused and the dealer says so.
    EXPECT_FALSE(openHistory(history, table));
    EXPECT_EQ(heard.said.back(), "There is no history yet.");

    bet(slot::comeBox, 10);
    playRoll(table, 1, 1);
    EXPECT_EQ(table.rollNumber, 1);
    ASSERT_TRUE(openHistory(history, table));
    EXPECT_EQ(historySliderMaximum(table), 1);
    const HistoryPage page = historyPage(history, 1, human);
    EXPECT_EQ(page.pointRolled, "2");
    // Dice 1 and 1 make 2, which loses the $10 come box bet, so the running total is "$-10".
    EXPECT_EQ(page.resultsAllRolls, "$-10");
}

TEST_F(HistoryCapacity, ARollNumberFarPastTheTableIsNeverWritten) {
    table.rollNumber = 5000;
    bet(slot::comeBox, 10);
    playRoll(table, 3, 4);
    // At 5000, playRoll starts over at 0 instead of writing a row.
    EXPECT_EQ(table.rollNumber, 0); // the guard started over

    table.rollNumber = 5001; // a roll that never passed the guard
    recordDice(history, table, true);
    recordSeatResults(history, table, human);
    // Recording directly at 5001 bypasses the guard, and the page for it still has no roll text.
    EXPECT_EQ(historyPage(history, 5001, human).roll, "");
}

}  // namespace
}  // namespace rollwell
