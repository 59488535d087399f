/*
 * Checks the spoken call for each roll, built from callForTotal and the table's state. Calls carry
 * pause tags, and the four hard totals offer two alternatives separated by " | ". The fixture
 * tests drive whole rolls through roll(), or step through beginRoll, throwDice, settleRoll and
 * callTheRoll. Stepping shows that rollCallText changes only when callTheRoll runs, while
 * rollResultText follows settlement. Point, puck and bets are checked alongside the words.
 */
#include "engine/roll_call.h"

#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

using RollCall = TableTest;

TEST(RollCallText, EveryTotalHasItsCallAndTheHardWaysTwoAlternatives) {
    struct Case {
        int total;
        bool hard;
        const char* call;
    };
    // 2 and 12 are passed as hard, yet each still has a single call.
    const Case cases[] = {
        {2, true, "Two craps."},
        {3, false, "Three, \\pau=400\\craps."},
        {4, true, "Hard four. | Four, \\pau=400\\it's hard."},
        {4, false, "Four, \\pau=400\\easy four."},
        {5, false, "Five."},
        {6, true, "Hard six. | Six, \\pau=400\\hard six."},
        {6, false, "Six, \\pau=400\\easy six."},
        {7, false, "Seven."},
        {8, true, "Hard eight. | Eight, \\pau=400\\it's hard."},
        {8, false, "Eight, \\pau=400\\easy eight."},
        {9, false, "Nine."},
        {10, true, "Hard ten. | Ten, \\pau=400\\hard ten."},
        {10, false, "Ten, \\pau=400\\easy ten."},
        {11, false, "Eleven."},
        {12, true, "Twelve craps."},
    };
    for (const Case& c : cases) EXPECT_EQ(callForTotal(c.total, c.hard), c.call) << c.total << " hard " << c.hard;
}

TEST_F(RollCall, SettingThePointCallsOnlyTheNumber) {
    EXPECT_EQ(roll(2, 4), "Six, \\pau=400\\easy six.");
    EXPECT_EQ(table.point, 6);
}

TEST_F(RollCall, AMadePointAddsItWasThePointAndClosesThePointForEverySeat) {
    // The come box bet is the only money up, so it alone makes up the win said below.
    placeComeBox(dollars(10));
    roll(3, 5);
    for (int seat = 0; seat < seatCount; ++seat) {
        // Chips are shown for every seat so the test can see them hidden once the point is made.
        showChip(slot::passLine, seat);
        showChip(slot::dontPass, seat);
    }

    // 3 and 5 set the point at 8, so the hard 8 makes it and the call adds that it was the point.
    EXPECT_EQ(roll(4, 4), "Hard eight. | Eight, \\pau=400\\it's hard.\\pau=400\\  It was the point."
                          "\\pau=400\\  You won 10 dollars on that roll.");

    EXPECT_EQ(table.point, 0);
    EXPECT_EQ(table.rollsSinceLastPoint, 0);
    EXPECT_TRUE(table.comeOut);
    // The point's statistics cell is emptied along with the point.
    EXPECT_EQ(table.cells.statsInfo[1], "");
    EXPECT_FALSE(table.layout.puck.on);
    for (int seat = 0; seat < seatCount; ++seat) {
        EXPECT_FALSE(chipShown(slot::passLine, seat)) << seat;
        EXPECT_FALSE(chipShown(slot::dontPass, seat)) << seat;
        EXPECT_EQ(bet(slot::passLine, seat), Money{});
        EXPECT_EQ(bet(slot::dontPass, seat), Money{});
    }
}

TEST_F(RollCall, TheSevenOutCallIsUsedOnceAndTheResultFollowsIt) {
    roll(1, 4);
    // 1 and 4 set the point of 5, so 3 and 4 is a seven-out; with no bets up the call ends in a
    // pause and no result sentence.
    EXPECT_EQ(roll(3, 4), "Seven out, \\pau=600\\new shooter.\\pau=400\\  ");
    EXPECT_FALSE(table.sevenOutCallDue);

    bet(slot::anySeven) = dollars(5);
    // The next roll is a come-out, so 2 and 5 is called as a plain seven; 5 on any seven wins 20.
    EXPECT_EQ(roll(2, 5), "Seven.\\pau=400\\  You won 20 dollars on that roll.");
}

// Quick rolls: the total alone, the seven-out and the made point unsaid,
// the human's result sentence kept.
TEST_F(RollCall, TheShortCallIsTheTotalAndTheHumansResult) {
    EXPECT_EQ(shortRollCallText(table), "");
    roll(1, 4);
    EXPECT_EQ(shortRollCallText(table), "Five.");
    bet(slot::anySeven) = dollars(5);
    roll(2, 2);
    // 4 does not decide the point of 5, so only the total and the lost any seven bet are said.
    EXPECT_EQ(shortRollCallText(table), "Four.  You lost 5 dollars on that roll.");
    roll(1, 4);
    roll(3, 4);
    // 1 and 4 made the point, so this seven comes on a come-out and is said as the total alone.
    EXPECT_EQ(shortRollCallText(table), "Seven.");
    bet(slot::field) = dollars(10);
    roll(6, 6);
    // 10 on the field pays double on a 12: 20.
    EXPECT_EQ(shortRollCallText(table), "Twelve.  You won 20 dollars on that roll.");
}

// The call's words are made when read, from the roll that was called: the
// next roll beginning, or settling before it is called, changes nothing.
TEST_F(RollCall, TheCallReadsTheSameUntilTheNextRollIsCalled) {
    EXPECT_EQ(rollCallText(table), "");
    roll(1, 3);
    bet(slot::anySeven) = dollars(5);
    const std::string call = roll(2, 2);
    EXPECT_EQ(call, "Hard four. | Four, \\pau=400\\it's hard.\\pau=400\\  It was the point."
                    "\\pau=400\\  You lost 5 dollars on that roll.");

    // beginRoll empties the result sentence but leaves the call as it was.
    beginRoll(table);
    EXPECT_EQ(rollResultText(table), "");
    EXPECT_EQ(rollCallText(table), call);
    bet(slot::field) = dollars(10);
    throwDice(table, 6, 6);
    settleRoll(table);
    EXPECT_EQ(rollResultText(table), "You won 20 dollars on that roll.");
    EXPECT_EQ(rollCallText(table), call);
    // Only callTheRoll builds the call again from the settled roll.
    callTheRoll(table);
    EXPECT_EQ(rollCallText(table), "Twelve craps.\\pau=400\\  You won 20 dollars on that roll.");
}

TEST_F(RollCall, APointNumberOnTheComeOutIsNoMadePoint) {
    roll(2, 4);
    // This 6 makes the point, so the table is back on the come-out and the next 6 sets a new
    // point.
    roll(2, 4); // made
    EXPECT_EQ(roll(1, 5), "Six, \\pau=400\\easy six.");
    EXPECT_EQ(table.point, 6);
}

}  // namespace
}  // namespace rollwell::engine_tests
