/*
 * Tests lay ("No") bets by driving the wrong-way lay panel as a player would, choosing a win and
 * then setting it. Each test then reads the bet slots, the table's cells, the chip pictures, the
 * sounds played and the roll results. The stake is checked against true odds for the chosen win
 * and the commission against 5% of that win. The rolls cover when a lay bet plays, wins, loses and
 * is charged its commission.
 */
#include "bets/lay_bets.h"

#include "bets/bet_switches.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

class LayBets : public BetsTest {
protected:
    Refusal lay(int number, int win) {
        // Wrong way and the layNo family are set before the panel opens. The row is the number's
        // index: 4 is 0, 5 is 1, 6 is 2, 8 is 3, 9 is 4 and 10 is 5.
        panel.rightWay = false;
        panel.openFamily = Family::layNo;
        openLayPanel(table, panel, numberIndexOf(number), true);
        const Refusal refusal = chooseLayWin(panel, win);
        // A refused win stops here, so setWinAmount is not called and nothing is staked; otherwise
        // setWinAmount's own result is returned.
        return refusal == Refusal::none ? setWinAmount(table, panel) : refusal;
    }
};

TEST_F(LayBets, TheStakeLaysTrueOddsForTheWinWithAFivePercentCommission) {
    struct Case {
        int number;
        int win;
        const char* stake;
        Money stakeAmount;
        const char* commission;
    };
    // Stakes lay true odds. On 4 and 10 it is 2 to 1, so a 20 win stakes 40; on 5 and 9 it is 3 to
    // 2, so 20 stakes 30; on 6 and 8 it is 6 to 5, so 20 stakes 24. Commissions are 5% of the win
    // in whole dollars, with a half going to the even dollar: 30 gives 1.50, so $2; 50 gives 2.50,
    // so $2; 70 gives 3.50, so $4; 90 gives 4.50, so $4.
    const Case cases[] = {
        {4, 20, "$ 40.00", dollars(40), "$ 1.00"},      {5, 20, "$ 30.00", dollars(30), "$ 1.00"},
        {8, 20, "$ 24.00", dollars(24), "$ 1.00"},      {10, 30, "$ 60.00", dollars(60), "$ 2.00"},
        {6, 50, "$ 60.00", dollars(60), "$ 2.00"},      {5, 25, "$ 37.5.00", Money::fromUnits(375000), "$ 1.00"},
        {9, 70, "$ 105.00", dollars(105), "$ 4.00"},    {4, 90, "$ 180.00", dollars(180), "$ 4.00"},
        {10, 200, "$ 400.00", dollars(400), "$ 10.00"},
    };
    for (const Case& c : cases) {
        seatHuman(0);
        ASSERT_EQ(lay(c.number, c.win), Refusal::none);
        const int i = numberIndexOf(c.number);
        SCOPED_TRACE(std::to_string(c.win) + " on " + std::to_string(c.number));
        EXPECT_EQ(table.cells.layWin[i], cellText(dollars(c.win)));
        EXPECT_EQ(table.cells.layBetAmount[i], c.stake);
        EXPECT_EQ(bet(slot::lay + i), c.stakeAmount);
        EXPECT_EQ(table.cells.layCommissionDue[i], c.commission);
        EXPECT_EQ(table.seat(human).moneyOnTable, c.stakeAmount);
        const ChipPicture& marker = chip(slot::lay + i);
        EXPECT_TRUE(marker.shown);
        EXPECT_EQ(marker.kind, ChipKind::layMarker);
        // Lay markers stand in one row 20 apart by number index and 20 above y 534; the 6 (index
        // 2) is at x 371.
        EXPECT_EQ(marker.x, 331 + 20 * i);
        EXPECT_EQ(marker.y, 534 - 20);
        EXPECT_EQ(sounds.played, (std::vector<SoundEffect>{SoundEffect::min, SoundEffect::select}));
    }
}

TEST_F(LayBets, AWinOutsideTwentyToTwoHundredIsRefused) {
    // 19 and 201 lie just outside the bounds; 20 and 200 are shown to be accepted at the end of
    // the test.
    for (int win : {0, 10, 19, 201, 1000}) {
        EXPECT_EQ(lay(4, win), Refusal::winOutOfRange) << win;
        EXPECT_EQ(bet(slot::lay), Money{});
        EXPECT_TRUE(table.cells.layWin[0].empty());
    }
    // Text in the panel's money format is read and then range-checked; a plain "250" with no "$ "
    // and no cents is refused as unreadable instead.
    panel.winAmount = "$ 250.00";
    EXPECT_EQ(setWinAmount(table, panel), Refusal::winOutOfRange);
    panel.winAmount = "250";
    EXPECT_EQ(setWinAmount(table, panel), Refusal::unreadableAmount);
    EXPECT_EQ(bet(slot::lay), Money{});
    EXPECT_EQ(lay(4, 20), Refusal::none);
    EXPECT_EQ(lay(4, 200), Refusal::none);
}

TEST_F(LayBets, TheLayPanelShowsTheSlidersWin) {
    // Opening with false plays no sound and fills the win from the slider's default of 20. After
    // 130 is chosen, the next row opened shows 130, and oddsRow follows the row given.
    openLayPanel(table, panel, 2, false);
    EXPECT_EQ(panel.winAmount, "$ 20.00");
    EXPECT_TRUE(sounds.played.empty());
    chooseLayWin(panel, 130);
    openLayPanel(table, panel, 3, true);
    EXPECT_EQ(panel.winAmount, "$ 130.00");
    EXPECT_EQ(panel.oddsRow, 3);
}

TEST_F(LayBets, ALayBetWinsOnASevenAndPaysItsCommissionOnce) {
    lay(4, 20);
    rollTotal(4);  // the come-out roll: the "No" bets do not play
    // On the come-out the lay neither wins nor loses, and its commission stays due.
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.cells.layCommissionDue[0], "$ 1.00");
    EXPECT_EQ(bet(slot::lay), dollars(40));

    // The 7 pays the $20 win, and the $1 commission goes on its own loss line, so the result is 20
    // - 1 = 19.
    rollTotal(7);
    EXPECT_EQ(winLine(slot::lay), "Lay the No 4 - $20.00 (Bet - $40.00)");
    EXPECT_EQ(lossLine(49), "Lay (No bet) Commissions --- $1");
    EXPECT_EQ(result(), dollars(19));
    EXPECT_EQ(bet(slot::lay), Money{});
}

TEST_F(LayBets, ALayBetLosesItsStakeWhenTheNumberComes) {
    // Rolling a 6 first sets a point so the lay plays on the next roll. The 4 then loses the $40
    // stake and charges the $1 commission with it, giving -41.
    rollTotal(6);
    lay(4, 20);
    rollTotal(4);
    EXPECT_EQ(lossLine(slot::lay), "Lay (No 4) - $40.00");
    EXPECT_EQ(result(), dollars(-41));
    EXPECT_FALSE(chip(slot::lay).shown);
}

TEST_F(LayBets, WhenTheNoBetsWorkAComeOutSevenPaysThem) {
    // With this switch on, a come-out 7 pays the $30 win less the $2 commission (1.50 rounded to
    // the even dollar).
    setNoBetsWorkOnComeOut(table, true);
    lay(10, 30);
    rollTotal(7);
    EXPECT_EQ(result(), dollars(30 - 2));
}

TEST_F(LayBets, SettingTheWinAgainMakesANewCommission) {
    // Laying the 5 to win 20 stakes 30 with $1 due, and the 8 charges it, so the cell reads
    // "Paid". Laying again to win 40 stakes 60 and makes a fresh $2 commission, which is all the
    // next 8 costs.
    rollTotal(6);
    lay(5, 20);
    rollTotal(8);
    ASSERT_EQ(table.cells.layCommissionDue[1], "Paid");
    lay(5, 40);
    EXPECT_EQ(table.cells.layCommissionDue[1], "$ 2.00");
    EXPECT_EQ(bet(slot::lay + 1), dollars(60));
    rollTotal(8);
    EXPECT_EQ(result(), dollars(-2));
}

}  // namespace
}  // namespace rollwell
