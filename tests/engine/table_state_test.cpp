/*
 * Checks the table's starting and resetting steps. It covers how a uniform value picks the
 * shooter, what initTableState sets up and clears, what startComeOut blanks and keeps, how
 * takeSeat ties the human to a seat, and how bet slots map to names and to the computer players'
 * families and rows. The reset tests load every field they check with a nonzero value before
 * calling the step, so each expectation shows that one field was cleared or kept.
 */
#include "engine/table_state.h"

#include <array>

#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

TEST(ShooterDraw, SevenEqualChancesWithTheSeventhGoingToSeatOne) {
    struct Case {
        double uniform;
        int seat;
    };
    // The uniform value times seven picks a share. Shares one to six give seat numbers one to six,
    // and the seventh gives seat 1 again, so 6.5/7 gives seat 1 while a hair under 6/7 still gives
    // seat 6.
    const Case cases[] = {{0.0, 1},     {1.5 / 7, 2},     {2.5 / 7, 3}, {3.5 / 7, 4},          {4.5 / 7, 5},
                          {5.5 / 7, 6}, {6.5 / 7, 1},     {0.9999999, 1}, {6.0 / 7 - 1e-9, 6}};
    for (const Case& c : cases) {
        ScriptedRandom random({c.uniform});
        EXPECT_EQ(drawShooter(random), seatOfNumber(c.seat)) << c.uniform;
    }

    std::array<int, seatCount> drawn{};
    ScriptedRandom everyValue({0.5 / 7, 1.5 / 7, 2.5 / 7, 3.5 / 7, 4.5 / 7, 5.5 / 7, 6.5 / 7});
    // One value from the middle of each seventh. Seat index 0 is seat number 1, so it is drawn
    // twice and every other seat once.
    for (int k = 0; k < 7; ++k) ++drawn[static_cast<std::size_t>(drawShooter(everyValue))];
    EXPECT_EQ(drawn[0], 2);
    for (int seat = 1; seat < seatCount; ++seat) EXPECT_EQ(drawn[static_cast<std::size_t>(seat)], 1) << seat;
}

TEST(TableStateInit, StartsAtTheComeOutWithEverySwitchOn) {
    auto table = std::make_unique<TableState>();
    // 3.5/7 falls in the fourth share, so seat number 4 shoots.
    ScriptedRandom random({3.5 / 7});
    initTableState(*table, random);
    EXPECT_EQ(table->shooterSeat, seatOfNumber(4));
    EXPECT_TRUE(table->comeOut);
    EXPECT_EQ(table->point, 0);
    EXPECT_EQ(table->historyCapacity, 1000);
    EXPECT_FALSE(table->placeBetsOff || table->oddsOffThisRoll || table->noBetsWorkOnComeOut || table->buyBetsOff);
    // The first roll is a come-out roll.
    EXPECT_EQ(statusLinesText(*table), "Place Bets Off on come out\n\nFree Odds Are On\n\n"
                                       "The \"No\" Bets Do Not Play On The Come Out Roll\n\nBuy Bets Are On\n\n");
}

using TableStateReset = TableTest;

TEST_F(TableStateReset, InitEmptiesEveryBetAndAccumulatorButTheBankrollsAndDrawsAShooter) {
    for (int seat = 0; seat < seatCount; ++seat) {
        bet(slot::place, seat) = dollars(5);
        bet(slot::lay + 5, seat) = dollars(5);
        travelled(travelledDont(5), seat) = dollars(5);
        table.seat(seat).bookRow(maxRollIndex).won = dollars(1);
        table.seat(seat).bookRow(1).lost = dollars(1);
        writeLossLine(table.winLines.write(62, seat), "x", dollars(1));
        writeLossLine(table.lossLines.write(0, seat), "x", dollars(1));
        table.seat(seat).buyCommission = dollars(1);
        table.seat(seat).computerBuyCommission[5] = dollars(1);
        table.seat(seat).commissionThisRoll = dollars(1);
        table.seat(seat).wonThisRoll = dollars(1);
        table.seat(seat).lostThisRoll = dollars(1);
        table.seat(seat).rollResult = dollars(1);
        table.seat(seat).overallResult = dollars(1);
        table.seat(seat).previousOverall = dollars(1);
        table.seat(seat).bigLosses = 1;
        table.seat(seat).moneyOnTable = dollars(1);
        table.seat(seat).dontComePlaced = dollars(1);
        // Each seat's bankrolls get a different value, so the checks below can tell that every
        // seat kept its own.
        table.seat(seat).bankroll = dollars(300 + seat);
        table.seat(seat).sessionBankroll = dollars(200 + seat);
    }
    table.boxNumberAt[maxRollIndex] = 4;
    table.freeOddsOnNoWin[5] = dollars(1);
    table.keepHistory = true;

    // 5.5/7 lies in the sixth share, so the new shooter is seat number 6.
    ScriptedRandom random({5.5 / 7});
    initTableState(table, random);

    EXPECT_EQ(table.shooterSeat, seatOfNumber(6));
    EXPECT_FALSE(table.keepHistory);
    EXPECT_EQ(table.boxNumberAt[maxRollIndex], 0);
    EXPECT_EQ(table.freeOddsOnNoWin[5], Money{});
    for (int seat = 0; seat < seatCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(bet(slot::place, seat), Money{});
        EXPECT_EQ(bet(slot::lay + 5, seat), Money{});
        EXPECT_EQ(travelled(travelledDont(5), seat), Money{});
        EXPECT_EQ(table.seat(seat).rows[maxRollIndex].won, Money{});
        EXPECT_EQ(table.seat(seat).rows[1].lost, Money{});
        // A first index past the last marks the booked range as empty.
        EXPECT_GT(table.seat(seat).booked.first, table.seat(seat).booked.last);
        EXPECT_EQ(table.winLines.text(62, seat), "");
        EXPECT_EQ(table.lossLines.text(0, seat), "");
        EXPECT_EQ(table.seat(seat).buyCommission, Money{});
        EXPECT_EQ(table.seat(seat).computerBuyCommission[5], Money{});
        EXPECT_EQ(table.seat(seat).commissionThisRoll, Money{});
        EXPECT_EQ(table.seat(seat).wonThisRoll, Money{});
        EXPECT_EQ(table.seat(seat).lostThisRoll, Money{});
        EXPECT_EQ(table.seat(seat).rollResult, Money{});
        EXPECT_EQ(table.seat(seat).overallResult, Money{});
        EXPECT_EQ(table.seat(seat).previousOverall, Money{});
        EXPECT_EQ(table.seat(seat).bigLosses, 0);
        EXPECT_EQ(table.seat(seat).moneyOnTable, Money{});
        EXPECT_EQ(table.seat(seat).dontComePlaced, Money{});
        EXPECT_EQ(table.seat(seat).bankroll, dollars(300 + seat));
        EXPECT_EQ(table.seat(seat).sessionBankroll, dollars(200 + seat));
    }
}

TEST_F(TableStateReset, ComeOutResetBlanksTheNumberRecordsButLeavesThePoint) {
    table.point = 8;
    table.comeOut = false;
    table.sevenOut = true;
    table.rollsSinceLastPoint = 12;
    table.boxNumberAt[3] = 8;
    table.seat(2).dontComePlaced = dollars(5);
    HumanCells& c = table.cells;
    for (int i = 0; i < 6; ++i) {
        c.rFreeOddsBet[i] = c.passCome[i] = c.dontPassCome[i] = "$ 10.00";
        c.layBetAmount[i] = c.layWin[i] = c.layCommissionDue[i] = "$ 10.00";
        c.placeBetAmount[i] = c.buyBetAmount[i] = "$ 10.00";
    }

    // startComeOut keeps the point but clears the seven-out flag, the rolls since the point, the
    // box numbers and the don't come records. It blanks the odds, line and lay cells and leaves
    // the place and buy cells as they were.
    startComeOut(table);

    EXPECT_EQ(table.point, 8);
    EXPECT_TRUE(table.comeOut);
    EXPECT_FALSE(table.sevenOut);
    EXPECT_EQ(table.rollsSinceLastPoint, 0);
    EXPECT_EQ(table.boxNumberAt[3], 0);
    EXPECT_EQ(table.seat(2).dontComePlaced, Money{});
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        for (const Cell* cell : {&c.rFreeOddsBet[i], &c.passCome[i], &c.dontPassCome[i], &c.layBetAmount[i],
                                 &c.layWin[i], &c.layCommissionDue[i]})
            EXPECT_EQ(*cell, "");
        EXPECT_EQ(c.placeBetAmount[i], "$ 10.00");
        EXPECT_EQ(c.buyBetAmount[i], "$ 10.00");
    }
}

TEST(TakeSeat, TheHumansSeatIsAlsoTheDisplayedSeat) {
    auto table = std::make_unique<TableState>();
    EXPECT_FALSE(table->seated());
    takeSeat(*table, 4);
    EXPECT_TRUE(table->seated());
    EXPECT_EQ(table->humanSeat, 4);
    EXPECT_EQ(table->displaySeat, 4);
    // human() must return the very seat object at humanSeat, which the test checks by address.
    EXPECT_EQ(&table->human(), &table->seats[4]);
}

TEST(BetSlots, NamesKeepTheGamesOwnSpellings) {
    struct Case {
        int betSlot;
        const char* name;
    };
    // The expected names must match character for character, mixed case included; slots 48 and 50
    // have no name.
    const Case cases[] = {
        {slot::passLine, "Pass\\Come Line Bet"}, {slot::comeBox, "Pass\\Come Line Bet"},
        {slot::rightOdds + 5, "Right Odds Bet on 10"}, {slot::place, "Place Bet on 4"},
        {slot::buy + 3, "Buy bet on 8"}, {slot::buy + 4, "Buy Bet on 9"},
        {slot::yo, "Yo (11) Bet"}, {slot::two, "Two Aces Bet"}, {slot::three, "Three (2-1) Bet"},
        {slot::big8, "Big 8 Bet"}, {slot::field, "Field Bet"}, {slot::dontCome, "Don't Pass\\Come Bet"},
        {slot::freeOddsOnNo, "Free Odds on NO 4"}, {slot::freeOddsOnNo + 1, "Free odds on NO 5"},
        {slot::lay + 1, "Place the N0 5"}, {slot::lay + 5, "Place the NO 10"}, {48, ""}, {50, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(betName(c.betSlot), c.name) << c.betSlot;
}

TEST(BetSlots, FamilyRowsAddressEveryBetTheComputerSeatsCanMake) {
    struct Case {
        int betSlot;
        Family family;
        int row;
    };
    // Each family's rows count from its first slot: slots 8 to 13 are place rows 0 to 5, and slots
    // 34 and 35 both give don't pass/come row 0.
    const Case cases[] = {{1, Family::passCome, 0}, {2, Family::rightOdds, 0}, {7, Family::rightOdds, 5},
                          {8, Family::place, 0}, {13, Family::place, 5}, {14, Family::buy, 0}, {19, Family::buy, 5},
                          {20, Family::proposition, 0}, {23, Family::proposition, 3}, {30, Family::proposition, 10},
                          {31, Family::bigSixEight, 0}, {32, Family::bigSixEight, 1}, {33, Family::field, 0},
                          {34, Family::dontPassCome, 0}, {35, Family::dontPassCome, 0}};
    for (const Case& c : cases) {
        const auto familyRow = familyRowOfSlot(c.betSlot);
        ASSERT_TRUE(familyRow.has_value()) << c.betSlot;
        EXPECT_EQ(familyRow->family, c.family) << c.betSlot;
        EXPECT_EQ(familyRow->row, c.row) << c.betSlot;
    }
    // Slots outside the bets the computer seats can make give no family row.
    for (int s : {0, 36, 41, 42, 47}) EXPECT_FALSE(familyRowOfSlot(s).has_value()) << s;
}

}  // namespace
}  // namespace rollwell::engine_tests
