/*
 * Checks the take-down calls for place, buy, lay and don't bets: each clears its bets, their cells
 * and chips, and later rolls pay or charge nothing on them. Money on the table is followed through
 * each take-down, and a commission already charged stays charged.
 */
#include "bets/take_downs.h"

#include "bets/lay_bets.h"
#include "bets/odds_sizing.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

using TakeDowns = BetsTest;

TEST_F(TakeDowns, PlaceBetsComeDownAndTheMoneyOnTheTableFollows) {
    rollTotal(5);
    placeAmount(Family::place, 2, 12);
    placeAmount(Family::place, 0, 5);
    placeAmount(Family::buy, 3, 20);
    // $12 + $5 + $20 = $37 is on the table before the take-down; only the $20 buy is left after
    // it.
    ASSERT_EQ(table.seat(human).moneyOnTable, dollars(37));
    sounds.played.clear();

    takePlaceBetsDown(table);
    // Taking the place bets down plays the min sound once.
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::min});
    EXPECT_EQ(table.seat(human).moneyOnTable, dollars(20));
    EXPECT_EQ(table.cells.statsInfo[3], "$20");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bet(slot::place + i), Money{});
        EXPECT_TRUE(table.cells.placeBetAmount[i].empty());
        EXPECT_FALSE(chip(slot::place + i).shown);
    }
    EXPECT_TRUE(chip(slot::buy + 3).shown);
    // A 6 would have paid the $12 on place row 2; its empty win line shows the bet is gone.
    rollTotal(6);
    EXPECT_TRUE(winLine(slot::place + 2).empty());
}

// A $40 buy taken down before any roll leaves no amount or commission cell, and a 4 then gives a
// result of zero.
TEST_F(TakeDowns, ABuyBetTakenDownBeforeItsRollPaysNoCommission) {
    placeAmount(Family::buy, 0, 40);
    takeBuyBetsDown(table);
    EXPECT_TRUE(table.cells.buyBetAmount[0].empty());
    EXPECT_TRUE(table.cells.buyCommissionDue[0].empty());
    EXPECT_FALSE(chip(slot::buy).shown);
    rollTotal(4);
    EXPECT_EQ(result(), Money{});
}

// The roll of 6 charges the $40 buy its $2 commission; taking the buy down afterwards keeps that
// -$2 overall, and the 4 pays nothing.
TEST_F(TakeDowns, ACommissionAlreadyChargedIsNotReturned) {
    placeAmount(Family::buy, 0, 40);
    rollTotal(6);
    ASSERT_EQ(table.seat(human).overallResult, dollars(-2));
    takeBuyBetsDown(table);
    rollTotal(4);
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.seat(human).overallResult, dollars(-2));
}

// A lay on row 0, set to the panel's win, is taken down before any roll; a 6 and then a 7 leave
// the overall result at zero.
TEST_F(TakeDowns, LayBetsComeDownWithTheirUnpaidCommissions) {
    panel.openFamily = Family::layNo;
    openLayPanel(table, panel, 0, false);
    setWinAmount(table, panel);
    takeLayBetsDown(table);
    EXPECT_EQ(bet(slot::lay), Money{});
    for (const Cell* cell :
         {&table.cells.layBetAmount[0], &table.cells.layWin[0], &table.cells.layCommissionDue[0]})
        EXPECT_TRUE(cell->empty());
    EXPECT_FALSE(chip(slot::lay).shown);
    rollTotal(6);
    rollTotal(7);
    EXPECT_EQ(table.seat(human).overallResult, Money{});
}

// The odds on "No" come down with their chip, the number's odds chip; the
// don't bets stay, and so do their chips.
TEST_F(TakeDowns, DontBetsDownTakesTheOddsOnNoAndLeavesTheDontBets) {
    // Two $10 don't bets go down: one before the roll of 8 and one before the roll of 5.
    placeAmount(Family::dontPassCome, 0, 10);
    rollTotal(8);
    placeAmount(Family::dontPassCome, 0, 10);
    rollTotal(5);
    // The wrong-way odds panel is opened on row 3, where one click puts $15 of free odds on No.
    panel.rightWay = false;
    panel.openFamily = Family::freeOddsOnNo;
    showLayOddsRows(table, panel);
    openLayOddsRow(table, panel, 3);
    clickOddsAmount(table, panel);
    ASSERT_EQ(bet(slot::freeOddsOnNo + 3), dollars(15));
    ASSERT_TRUE(chip(slot::rightOdds + 3).shown);

    takeDontBetsDown(table);
    EXPECT_EQ(bet(slot::freeOddsOnNo + 3), Money{});
    for (const Cell* cell :
         {&table.cells.dontPassCome[3], &table.cells.freeLayOddsBet[3], &table.cells.freeLayOddsWin[3]})
        EXPECT_TRUE(cell->empty());
    EXPECT_FALSE(chip(slot::rightOdds + 3).shown);
    EXPECT_TRUE(chip(slot::dontPass).shown);
    EXPECT_TRUE(chip(slot::freeOddsOnNo + 1).shown);  // the don't come behind 5
    // The don't bet counted under travelledDont(3) still holds its $10.
    EXPECT_EQ(travelled(travelledDont(3)), dollars(10));
    // The two $10 don't bets remain; the $15 of odds came off with the take-down.
    EXPECT_EQ(table.seat(human).moneyOnTable, dollars(20));

    rollTotal(7);
    EXPECT_EQ(result(), dollars(20));  // both don't bets even money, no odds
}

}  // namespace
}  // namespace rollwell
