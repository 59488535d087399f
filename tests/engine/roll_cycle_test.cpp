/*
 * Checks how each roll moves the table's round: come-out and point, the puck, the shooter's seat,
 * the roll counters, the box numbers kept per roll index, the statistics and status cells, and the
 * clearing of one-roll labels. rollTotal plays a whole roll for a given total. One test steps
 * instead through beginRoll, throwDice, diceCameToRest, settleRoll, callTheRoll and finishRoll, to
 * show that a new roll is refused until finishRoll. Each case of the table-driven test starts from
 * resetTable, so no earlier case leaves state behind.
 */
#include "engine/roll_cycle.h"

#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

using RollCycle = TableTest;

TEST_F(RollCycle, PointStateMovesByTheTotal) {
    struct Case {
        const char* name;
        bool pointOn; // a point of 5 is on before the roll
        int total;
        bool comeOut;
        int point;
        int rollsSinceLastPoint;
        int shooter; // as numbered on the table
        bool puckOn;
    };
    // Only a 5 or a 7 decides the point of 5; every other total leaves it on and counts a second
    // roll since the point.
    const Case cases[] = {
        {"come-out 7", false, 7, true, 0, 0, 1, false},
        {"come-out 11", false, 11, true, 0, 0, 1, false},
        {"come-out 2", false, 2, true, 0, 0, 1, false},
        {"come-out 3", false, 3, true, 0, 0, 1, false},
        {"come-out 12", false, 12, true, 0, 0, 1, false},
        {"come-out 6", false, 6, false, 6, 1, 1, true},
        {"point 5, 8", true, 8, false, 5, 2, 1, true},
        {"point 5, 2", true, 2, false, 5, 2, 1, true},
        {"point 5, 3", true, 3, false, 5, 2, 1, true},
        {"point 5, 11", true, 11, false, 5, 2, 1, true},
        {"point 5, 12", true, 12, false, 5, 2, 1, true},
        {"point 5 made", true, 5, true, 0, 0, 1, false},
        {"seven-out", true, 7, true, 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTable();
        // On the come-out a 5 sets the point of 5.
        if (c.pointOn) rollTotal(5);
        rollTotal(c.total);
        EXPECT_EQ(table.comeOut, c.comeOut);
        EXPECT_EQ(table.point, c.point);
        EXPECT_EQ(table.rollsSinceLastPoint, c.rollsSinceLastPoint);
        EXPECT_EQ(table.shooterSeat, seatOfNumber(c.shooter));
        EXPECT_EQ(table.layout.puck.on, c.puckOn);
        EXPECT_FALSE(table.rollInProgress);

        // statsInfo[0] shows the rolls since the last point, so it reads the case's count plus
        // one: 1 after a come-out decision, 3 after a point of 5 that stays on.
        rollTotal(8); // the next roll counts on from there
        EXPECT_EQ(table.cells.statsInfo[0], std::to_string(c.rollsSinceLastPoint + 1));
    }
}

TEST_F(RollCycle, BoxNumbersAreRecordedByRollIndexSinceTheComeOut) {
    rollTotal(6);
    rollTotal(11);
    rollTotal(9);
    rollTotal(2);
    rollTotal(4);
    // Roll index 1 is the come-out 6 that set the point; 11 and 2 are not box numbers, so their
    // rows hold 0.
    EXPECT_EQ(table.boxNumberAt[1], 6);
    EXPECT_EQ(table.boxNumberAt[2], 0);
    EXPECT_EQ(table.boxNumberAt[3], 9);
    EXPECT_EQ(table.boxNumberAt[4], 0);
    EXPECT_EQ(table.boxNumberAt[5], 4);

    // The seven-out clears every row from 0 to maxRollIndex.
    rollTotal(7);
    for (int row = 0; row <= maxRollIndex; ++row) ASSERT_EQ(table.boxNumberAt[row], 0) << row;
}

TEST_F(RollCycle, DicePassToTheNextSeatOnlyAtASevenOut) {
    // The seats as numbered on the table.
    for (auto [from, to] : {std::pair{1, 2}, {3, 4}, {5, 6}, {6, 1}}) {
        SCOPED_TRACE(from);
        resetTable();
        table.shooterSeat = seatOfNumber(from);
        // A natural, craps and a made point all keep the shooter; only the 4 followed by a 7 moves
        // the dice.
        rollTotal(7);  // natural
        rollTotal(12); // craps
        rollTotal(8);
        rollTotal(8);  // point made
        EXPECT_EQ(table.shooterSeat, seatOfNumber(from));
        rollTotal(4);
        rollTotal(7);
        EXPECT_EQ(table.shooterSeat, seatOfNumber(to));
        EXPECT_EQ(table.rollsThisPlayer, 0);
        EXPECT_EQ(table.rollsSinceLastPoint, 0);
    }
}

TEST_F(RollCycle, CountersAndStatisticsFollowTheShooter) {
    rollTotal(11);
    rollTotal(6);
    rollTotal(3);
    // rollsThisPlayer and rollNumber count all three rolls, while statsInfo[0] counts from the
    // roll that set the point, so the 6 and the 3 give 2.
    EXPECT_EQ(table.rollsThisPlayer, 3);
    EXPECT_EQ(table.rollNumber, 3);
    EXPECT_EQ(table.cells.statsInfo[0], "2");
    // statsInfo[7] shows the shooter's rolls, [1] the point and [2] the last total.
    EXPECT_EQ(table.cells.statsInfo[7], "3");
    EXPECT_EQ(table.cells.statsInfo[1], "6");
    EXPECT_EQ(table.cells.statsInfo[2], "3");
    EXPECT_TRUE(table.crapsRolled);

    // Filled by hand so the test can see the seven-out empty the point's pass/come cell.
    table.cells.passCome[2] = "$ 10.00";
    rollTotal(7);
    EXPECT_EQ(table.cells.statsInfo[0], "Seven");
    EXPECT_EQ(table.cells.statsInfo[7], " Out ");
    EXPECT_EQ(table.cells.statsInfo[1], "");
    EXPECT_EQ(table.cells.statsInfo[2], "7");
    EXPECT_EQ(table.cells.passCome[2], "");
    // rollNumber keeps counting across shooters, unlike rollsThisPlayer.
    EXPECT_EQ(table.rollNumber, 4);
}

// The line tells the roll to come, whose place bets are off when it is a come-out roll.
TEST_F(RollCycle, PlaceBetsStatusLineTellsTheRollToCome) {
    // Before any roll the next roll is a come-out, so place bets are off.
    EXPECT_EQ(table.statusLines[0], "Place Bets Off on come out");
    rollTotal(9);  // the point
    EXPECT_EQ(table.statusLines[0], "Place Bets Are On");
    table.placeBetsOff = true;
    rollTotal(8);
    // placeBetsOff changes the wording only while a point is on.
    EXPECT_EQ(table.statusLines[0], "Place Bets Are OFF");
    table.placeBetsOff = false;
    rollTotal(9);  // the point made
    EXPECT_EQ(table.statusLines[0], "Place Bets Off on come out");
    rollTotal(11);
    EXPECT_EQ(table.statusLines[0], "Place Bets Off on come out");
    rollTotal(4);
    EXPECT_EQ(table.statusLines[0], "Place Bets Are On");
    rollTotal(7);  // seven out
    EXPECT_EQ(table.statusLines[0], "Place Bets Off on come out");
    rollTotal(8);
    rollTotal(5);
    EXPECT_EQ(table.statusLines[0], "Place Bets Are On");
    // statusLinesText joins the status lines, each followed by a blank line.
    EXPECT_EQ(statusLinesText(table), "Place Bets Are On\n\nFree Odds Are On\n\n"
                                      "The \"No\" Bets Do Not Play On The Come Out Roll\n\nBuy Bets Are On\n\n");
}

TEST_F(RollCycle, ASecondRollIsTurnedAwayAndLeavesTheRunningOneAlone) {
    rollTotal(5);
    placeBuy(0, dollars(20), dollars(1));
    bet(slot::field) = dollars(5);
    ASSERT_TRUE(beginRoll(table));
    throwDice(table, 1, 3);
    diceCameToRest(table);
    settleRoll(table);

    // While the roll is running, beginRoll returns false and nothing already settled is touched.
    EXPECT_FALSE(beginRoll(table));
    EXPECT_EQ(winLine(slot::buy), "Buy the 4 - $40.00 (Bet - $20.00)");
    EXPECT_EQ(winLine(slot::field), "Field Bet ----- $5.00 (Bet - $5.00)");
    EXPECT_EQ(lossLine(48), "Buy Commissions --- $1");
    EXPECT_EQ(table.seat(human).buyCommission, dollars(1));
    // 40 from the buy plus 5 from the field, less the 1 commission, gives 44.
    EXPECT_EQ(rollResultText(table), "You won 44 dollars on that roll.");

    callTheRoll(table);
    finishRoll(table);
    // Once callTheRoll and finishRoll have run, a new roll can start.
    EXPECT_TRUE(beginRoll(table));
}

TEST_F(RollCycle, TheHumansOneRollBetsAndBarLabelsAreClearedAfterEveryRoll) {
    placeDontBar(slot::dontPass, dollars(10));
    table.cells.passComeBetAmount = "$ 5.00";
    rollTotal(12);
    // A don't pass bet barred on 12 neither wins nor loses, so it stays up while its amount label
    // is cleared.
    EXPECT_EQ(bet(slot::dontPass), dollars(10)); // barred, still there
    EXPECT_EQ(table.cells.dontPassComeAmount, "");
    EXPECT_EQ(table.cells.passComeBetAmount, "");
}

}  // namespace
}  // namespace rollwell::engine_tests
