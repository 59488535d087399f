/*
 * Tests the panels' "No Bet" actions, which take a bet back. noBetAmount clears the open amount
 * row, noBetOdds the open odds row and noBetLay the open lay row. Each test places a bet, calls
 * the take-back, and checks that the bet slot, its cell, its chip and the money on the table are
 * cleared while other bets stand, with one close sound. Odds taken back give the chip picture back
 * to a come bet underneath or hide it, and a lay bet's paid commission stays paid.
 */
#include "bets/no_bets.h"

#include "bets/lay_bets.h"
#include "bets/odds_sizing.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

using NoBets = BetsTest;

TEST_F(NoBets, TheAmountPanelsNoBetTakesBackTheOpenRowsBet) {
    struct Case {
        const char* name;
        Family family;
        int row;
        int dollars;
        int slot;
        int chipId;
        Cell* (*cell)(HumanCells&);
    };
    // Each case gives the bet slot and chip id its row uses; only the pass line's chip id (0)
    // differs from its slot (1). The cell function picks the one cell that must be emptied.
    const Case cases[] = {
        {"pass line", Family::passCome, 0, 10, 1, 0, [](HumanCells& c) { return &c.passComeBetAmount; }},
        {"place 6", Family::place, 2, 12, 10, 10, [](HumanCells& c) { return &c.placeBetAmount[2]; }},
        {"buy 4", Family::buy, 0, 20, 14, 14, [](HumanCells& c) { return &c.buyBetAmount[0]; }},
        {"twelve", Family::proposition, 10, 4, 30, 30, [](HumanCells& c) { return &c.propBetAmnt[10]; }},
        {"field", Family::field, 0, 4, 33, 33, [](HumanCells& c) { return &c.fieldBetAmount; }},
        {"don't pass", Family::dontPassCome, 0, 10, 34, 34, [](HumanCells& c) { return &c.dontPassComeAmount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seatHuman(0);
        placeAmount(c.family, c.row, c.dollars);
        // chosenAmount is set to 1 so the test can see noBetAmount reset it to 0.
        panel.chosenAmount = 1;
        // Clearing the sounds here leaves only those of the take-back, which must be a single
        // close.
        sounds.played.clear();
        noBetAmount(table, panel);
        EXPECT_EQ(panel.chosenAmount, 0);
        EXPECT_EQ(bet(c.slot), Money{});
        EXPECT_TRUE(c.cell(table.cells)->empty());
        EXPECT_FALSE(chip(c.chipId).shown);
        // This cell is checked in every case, so a buy 4 taken back must leave no commission
        // behind.
        EXPECT_TRUE(table.cells.buyCommissionDue[0].empty());
        EXPECT_EQ(table.seat(human).moneyOnTable, Money{});
        EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::close});
    }
}

TEST_F(NoBets, ARowWithoutABetOnlySounds) {
    placeAmount(Family::place, 1, 5);
    // Row 4 holds no bet, so each take-back only plays close; the place 5 on row 1 keeps its bet
    // and its chip.
    panel.openRow = 4;
    sounds.played.clear();
    noBetAmount(table, panel);
    noBetOdds(table, panel);
    noBetLay(table, panel);
    EXPECT_EQ(sounds.played, (std::vector<SoundEffect>{SoundEffect::close, SoundEffect::close, SoundEffect::close}));
    EXPECT_EQ(bet(slot::place + 1), dollars(5));
    EXPECT_TRUE(chip(slot::place + 1).shown);
}

TEST_F(NoBets, RightOddsTakenBackFromAComeBetShowTheComeBetsChipAgain) {
    // A $10 pass line gets a point of 6, then a $10 come bet travels to the 9 (row 4) before that
    // row's default odds are clicked.
    placeAmount(Family::passCome, 0, 10);
    rollTotal(6);
    placeAmount(Family::passCome, 0, 10);
    rollTotal(9);
    panel.rightWay = true;
    panel.openFamily = Family::rightOdds;
    openRightOddsRow(table, panel, 4);
    clickOddsAmount(table, panel);
    ASSERT_EQ(chip(slot::rightOdds + 4).kind, ChipKind::oddsChip);

    noBetOdds(table, panel);
    EXPECT_EQ(bet(slot::rightOdds + 4), Money{});
    EXPECT_TRUE(table.cells.rFreeOddsBet[4].empty());
    const ChipPicture& come = chip(slot::rightOdds + 4);
    EXPECT_TRUE(come.shown);
    // After the take-back the come bet's seat chip is drawn again on the number row at 331 + 20 ×
    // 4. The money on the table is back to the two $10 line bets.
    EXPECT_EQ(come.kind, ChipKind::seatChip);
    EXPECT_EQ(come.x, 331 + 80);
    EXPECT_EQ(come.y, 534 - 2);
    EXPECT_EQ(table.seat(human).moneyOnTable, dollars(20));
}

// Odds on the point stood beside the pass line chip: no come bet lies under
// them, whichever seat the human holds.
TEST_F(NoBets, RightOddsTakenBackFromThePointLeaveNoChip) {
    // The loop covers every seat because the pass line chip's place depends on the seat.
    for (int seat = 0; seat < seatCount; ++seat) {
        seatHuman(seat);
        placeAmount(Family::passCome, 0, 10);
        rollTotal(8);
        panel.rightWay = true;
        panel.openFamily = Family::rightOdds;
        openRightOddsRow(table, panel, 3);
        clickOddsAmount(table, panel);
        noBetOdds(table, panel);
        EXPECT_FALSE(chip(slot::rightOdds + 3).shown) << "seat " << seat;
        EXPECT_TRUE(chip(slot::passLine).shown) << "seat " << seat;
    }
}

TEST_F(NoBets, LayOddsTakenBackLeaveTheDontBet) {
    // A $10 don't pass sits behind a point of 4, and the default lay odds stake $20 to win 10 at 2
    // to 1.
    placeAmount(Family::dontPassCome, 0, 10);
    rollTotal(4);
    panel.rightWay = false;
    panel.openFamily = Family::freeOddsOnNo;
    showLayOddsRows(table, panel);
    openLayOddsRow(table, panel, 0);
    clickOddsAmount(table, panel);
    ASSERT_EQ(bet(slot::freeOddsOnNo), dollars(20));

    noBetOdds(table, panel);
    EXPECT_EQ(bet(slot::freeOddsOnNo), Money{});
    EXPECT_TRUE(table.cells.freeLayOddsBet[0].empty());
    // Lay odds chips use the right-odds chip slots, so rightOdds + 0 is the picture for row 0.
    EXPECT_FALSE(chip(slot::rightOdds).shown);
    EXPECT_EQ(table.seat(human).moneyOnTable, dollars(10));
}

TEST_F(NoBets, TheLayPanelsNoBetKeepsAPaidCommissionPaid) {
    // The point of 6 comes first so the lays play. Rows 0 and 1 (the 4 and the 5) are laid at the
    // slider's default win of 20, staking 40 and 30.
    rollTotal(6);
    panel.openFamily = Family::layNo;
    for (int i : {0, 1}) {
        openLayPanel(table, panel, i, false);
        setWinAmount(table, panel);
    }
    rollTotal(8);  // both commissions are charged
    // The lay 6 (stake 24) is made after the 8, so its $1 commission is still due.
    openLayPanel(table, panel, 2, false);
    setWinAmount(table, panel);

    for (int i : {1, 2}) {
        panel.oddsRow = i;
        noBetLay(table, panel);
        EXPECT_EQ(bet(slot::lay + i), Money{});
        EXPECT_TRUE(table.cells.layBetAmount[i].empty());
        EXPECT_TRUE(table.cells.layWin[i].empty());
        EXPECT_FALSE(chip(slot::lay + i).shown);
    }
    // Row 1's commission was charged by the 8 and stays "Paid", while row 2's unpaid commission
    // goes with its bet. Only the lay 4's $40 stake remains on the table.
    EXPECT_EQ(table.cells.layCommissionDue[1], "Paid");
    EXPECT_TRUE(table.cells.layCommissionDue[2].empty());
    EXPECT_EQ(table.seat(human).moneyOnTable, dollars(40));

    rollTotal(7);  // the lay 4 wins alone, nothing more is charged
    // The 7 pays the lay 4's $20 win with no further charge, since its commission was taken on the
    // 8.
    EXPECT_EQ(result(), dollars(20));
}

}  // namespace
}  // namespace rollwell
