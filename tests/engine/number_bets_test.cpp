/*
 * Tests how the engine settles the human seat's place, buy and lay bets on the six box numbers.
 * Each test sets a bet through fixture helpers and rolls chosen totals. It then reads the win and
 * loss lines, the won and lost totals, the bet slot, the chip and the panel cells. A number's slot
 * is its base slot plus numberIndexOf, so the 4 is index 0, the 5 is index 1 and the 6 is index 2.
 * Place bets rest on the come-out roll, buy bets work on it, and lay bets work on it only when
 * noBetsWorkOnComeOut is set.
 */
#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

using NumberBets = TableTest;

// One row of the table: the box number, the amount staked, the winnings reported without the
// stake, and the expected win line.
struct PayCase {
    int number;
    Money stake;
    Money payoff;
    const char* line;
};

// A point other than `number`, so that rolling it makes no point.
int pointBeside(int number) { return number == 4 ? 10 : 4; }

TEST_F(NumberBets, PlaceBetsPayPlaceOddsAndComeDown) {
    // Place odds are 9 to 5 on the 4 and 10, 7 to 5 on the 5 and 9, and 7 to 6 on the 6 and 8, so
    // 10 on the 4 wins 18 and 6 on the 6 wins 7.
    const PayCase cases[] = {
        {4, dollars(10), dollars(18), "Place the 4 ---- $18.00 (Bet - $10.00)"},
        {5, dollars(10), dollars(14), "Place the 5 ---- $14.00 (Bet - $10.00)"},
        {6, dollars(6), dollars(7), "Place the 6 ---- $7.00 (Bet - $6.00)"},
        {8, dollars(12), dollars(14), "Place the 8 ---- $14.00 (Bet - $12.00)"},
        {9, dollars(5), dollars(7), "Place the 9 ---- $7.00 (Bet - $5.00)"},
        {10, dollars(15), dollars(27), "Place the 10 ---- $27.00 (Bet - $15.00)"},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.number);
        // Each case starts from a fresh table, so no bet or point carries over from the case
        // before.
        resetTable();
        const int i = numberIndexOf(c.number);
        // A point is set first because place bets rest on the come-out roll.
        rollTotal(pointBeside(c.number));
        placePlace(i, c.stake);
        showChip(slot::place + i);

        rollTotal(c.number);

        EXPECT_EQ(winLine(slot::place + i), c.line);
        EXPECT_EQ(won(), c.payoff);
        EXPECT_EQ(lost(), Money{});
        // A paid place bet comes down: its slot, chip and amount cell are all cleared.
        EXPECT_EQ(bet(slot::place + i), Money{});
        EXPECT_FALSE(chipShown(slot::place + i));
        EXPECT_EQ(table.cells.placeBetAmount[i], "");

        rollTotal(c.number); // it came down: nothing more to win
        EXPECT_EQ(won(), Money{});
    }
}

TEST_F(NumberBets, OnTheComeOutPlaceBetsRestWhileBuyBetsWork) {
    placePlace(2, dollars(6));
    // Buy bet of 20 on the 6, with a commission of 1 due.
    placeBuy(2, dollars(20), dollars(1));

    rollTotal(6);

    EXPECT_EQ(bet(slot::place + 2), dollars(6));
    EXPECT_EQ(winLine(slot::place + 2), "");
    // Buy bets pay true odds, 6 to 5 here, so 20 wins 24 even on the come-out roll.
    EXPECT_EQ(winLine(slot::buy + 2), "Buy the 6 - $24.00 (Bet - $20.00)");
    EXPECT_EQ(bet(slot::buy + 2), Money{});
    EXPECT_EQ(table.cells.buyBetAmount[2], "");
    // Charged once even though the bet won on the same roll, then emptied with it.
    EXPECT_EQ(lossLine(48), "Buy Commissions --- $1");
    EXPECT_EQ(table.cells.buyCommissionDue[2], "");
    EXPECT_EQ(won(), dollars(24));
    EXPECT_EQ(lost(), dollars(1));
    // The net is the 24 won less the 1 commission.
    EXPECT_EQ(result(), dollars(23));
    EXPECT_EQ(rollResultText(table), "You won 23 dollars on that roll.");
}

TEST_F(NumberBets, PlaceBetsSwitchedOffDoNotPayButTheSevenOutStillTakesThem) {
    rollTotal(5);
    // With a point of 5 on, switching place bets off stops them paying but leaves them on the
    // table.
    table.placeBetsOff = true;
    placePlace(2, dollars(6));

    rollTotal(6);
    EXPECT_EQ(won(), Money{});
    EXPECT_EQ(bet(slot::place + 2), dollars(6));

    rollTotal(7);
    EXPECT_EQ(lossLine(slot::place + 2), "Place the 6 - $6.00");
    EXPECT_EQ(lost(), dollars(6));
    EXPECT_EQ(bet(slot::place + 2), Money{});
    EXPECT_EQ(table.cells.placeBetAmount[2], "");
}

TEST_F(NumberBets, BuyBetsPayTrueOddsAndComeDown) {
    // True odds are 2 to 1 on the 4 and 10, 3 to 2 on the 5 and 9, and 6 to 5 on the 6 and 8. So
    // 25 on the 5 wins 37.5, which cellText prints as 37.5.00.
    const PayCase cases[] = {
        {4, dollars(20), dollars(40), "Buy the 4 - $40.00 (Bet - $20.00)"},
        {5, dollars(25), money(37.5), "Buy the 5 - $37.5.00 (Bet - $25.00)"},
        {6, dollars(20), dollars(24), "Buy the 6 - $24.00 (Bet - $20.00)"},
        {8, dollars(30), dollars(36), "Buy the 8 - $36.00 (Bet - $30.00)"},
        {9, dollars(20), dollars(30), "Buy the 9 - $30.00 (Bet - $20.00)"},
        {10, dollars(25), dollars(50), "Buy the 10 - $50.00 (Bet - $25.00)"},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.number);
        resetTable();
        const int i = numberIndexOf(c.number);
        rollTotal(pointBeside(c.number));
        bet(slot::buy + i) = c.stake;
        // placeBuy is bypassed and no commission is given, so these cases check only the payoff
        // and the clearing.
        table.cells.buyBetAmount[i] = cellText(c.stake);
        showChip(slot::buy + i);

        rollTotal(c.number);

        EXPECT_EQ(winLine(slot::buy + i), c.line);
        EXPECT_EQ(won(), c.payoff);
        EXPECT_EQ(bet(slot::buy + i), Money{});
        EXPECT_FALSE(chipShown(slot::buy + i));
        EXPECT_EQ(table.cells.buyBetAmount[i], "");
    }
}

TEST_F(NumberBets, BuyBetsSwitchedOffNeitherPayNorChargeUntilSwitchedOn) {
    rollTotal(5);
    placeBuy(2, dollars(20), dollars(1));
    // While switched off after placing, the bet neither wins on the 6 nor has its commission
    // taken.
    table.buyBetsOff = true;

    rollTotal(6);
    EXPECT_EQ(won(), Money{});
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(bet(slot::buy + 2), dollars(20));
    EXPECT_EQ(table.cells.buyCommissionDue[2], "$ 1.00");

    table.buyBetsOff = false;
    // Once the bet is switched on, even a roll that decides nothing charges the commission and
    // marks it Paid.
    rollTotal(8);
    EXPECT_EQ(lossLine(48), "Buy Commissions --- $1");
    EXPECT_EQ(lost(), dollars(1));
    EXPECT_EQ(table.cells.buyCommissionDue[2], "Paid");

    // The win then pays 24 with no second charge, and the commission cell is cleared along with
    // the bet.
    rollTotal(6);
    EXPECT_EQ(won(), dollars(24));
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(table.cells.buyCommissionDue[2], "");
}

// A lay to win 20 on the 4: stake 40, commission 1, point 5 on.
class LayOnFour : public TableTest {
protected:
    // With a point of 5 on, the lay on the 4 works from the next roll.
    void SetUp() override {
        rollTotal(5);
        placeLay(0, dollars(20), dollars(40), dollars(1));
        // The lay marker chip is shown so that tests can check it leaves with the bet.
        table.layout.showChip(human, {400, 500}, ChipKind::layMarker, slot::lay);
    }
    void expectLayGone() {
        EXPECT_EQ(bet(slot::lay), Money{});
        EXPECT_EQ(table.cells.layBetAmount[0], "");
        EXPECT_EQ(table.cells.layWin[0], "");
        EXPECT_EQ(table.cells.layCommissionDue[0], "");
    }
};

TEST_F(LayOnFour, SevenPaysTheWinAndChargesTheCommission) {
    rollTotal(7);
    EXPECT_EQ(winLine(slot::lay), "Lay the No 4 - $20.00 (Bet - $40.00)");
    EXPECT_EQ(lossLine(49), "Lay (No bet) Commissions --- $1");
    EXPECT_EQ(won(), dollars(20));
    EXPECT_EQ(lost(), dollars(1));
    // The 20 won less the 1 commission charged on the same roll.
    EXPECT_EQ(result(), dollars(19));
    expectLayGone();
}

TEST_F(LayOnFour, FourLosesTheStake) {
    rollTotal(4);
    EXPECT_EQ(lossLine(slot::lay), "Lay (No 4) - $40.00");
    // The 41 is the 40 stake plus the 1 commission, both taken on the losing roll.
    EXPECT_EQ(lost(), dollars(41));
    EXPECT_EQ(won(), Money{});
    EXPECT_FALSE(chipShown(slot::lay));
    expectLayGone();
}

TEST_F(LayOnFour, CommissionIsChargedOnceOnTheFirstWorkingRoll) {
    // A 6 decides nothing for the lay, yet the commission is taken now.
    rollTotal(6);
    EXPECT_EQ(lossLine(49), "Lay (No bet) Commissions --- $1");
    EXPECT_EQ(lost(), dollars(1));
    EXPECT_EQ(rollResultText(table), "You lost 1 dollar on that roll.");
    EXPECT_EQ(table.cells.layCommissionDue[0], "Paid");
    EXPECT_EQ(bet(slot::lay), dollars(40));

    rollTotal(8);
    EXPECT_EQ(lossLine(49), "");
    EXPECT_EQ(lost(), Money{});

    // The later loss takes only the 40 stake, because the commission was already paid.
    rollTotal(4);
    EXPECT_EQ(lost(), dollars(40));
    expectLayGone();
}

TEST_F(NumberBets, LayStakeWithCentsStaysExactWhileTheWinLineShowsWholeDollars) {
    rollTotal(4);
    placeLay(1, dollars(25), money(37.5), dollars(1));
    ASSERT_EQ(table.cells.layBetAmount[1], "$ 37.5.00");

    rollTotal(5);
    EXPECT_EQ(lossLine(slot::lay + 1), "Lay (No 5) - $37.5.00");
    // The 38.5 is the 37.5 stake plus the 1 commission, kept exact in units.
    EXPECT_EQ(lost(), money(38.5));
    EXPECT_EQ(rollResultText(table), "You lost 38.5 dollars on that roll.");

    placeLay(1, dollars(25), money(37.5), dollars(1));
    rollTotal(7);
    // The stake in the win line prints as whole dollars, 37, though the bet held 37.5.
    EXPECT_EQ(winLine(slot::lay + 1), "Lay the No 5 - $25.00 (Bet - $37.00)");
    EXPECT_EQ(won(), dollars(25));
}

TEST_F(NumberBets, LayBetsOnTheComeOutWorkOnlyWhenTheNoBetsPlayThen) {
    struct Case {
        bool noBetsWork;
        int total;
        int wonDollars;
        int lostDollars; // stake and commission
        bool stays;
    };
    // Without noBetsWorkOnComeOut the lay rests through a come-out 7 or 4 and keeps its stake,
    // cells and marker, with no commission charged. With it set, a 7 wins 20 and costs 1, and a 4
    // loses 40 plus 1.
    const Case cases[] = {
        {false, 7, 0, 0, true},
        {false, 4, 0, 0, true},
        {true, 7, 20, 1, false},
        {true, 4, 0, 41, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "no bets work " << c.noBetsWork << ", total " << c.total);
        resetTable();
        table.noBetsWorkOnComeOut = c.noBetsWork;
        placeLay(0, dollars(20), dollars(40), dollars(1));
        table.layout.showChip(human, {400, 500}, ChipKind::layMarker, slot::lay);

        rollTotal(c.total);

        EXPECT_EQ(won(), dollars(c.wonDollars));
        EXPECT_EQ(lost(), dollars(c.lostDollars));
        EXPECT_EQ(bet(slot::lay), c.stays ? dollars(40) : Money{});
        // The marker goes with the bet, the come-out 7 included.
        EXPECT_EQ(chipShown(slot::lay), c.stays);
        if (c.stays) {
            EXPECT_EQ(table.cells.layBetAmount[0], "$ 40.00");
            EXPECT_EQ(table.cells.layWin[0], "$ 20.00");
            EXPECT_EQ(table.cells.layCommissionDue[0], "$ 1.00");
            EXPECT_EQ(lossLine(49), "");
        } else {
            EXPECT_EQ(lossLine(49), "Lay (No bet) Commissions --- $1");
        }
    }
}

}  // namespace
}  // namespace rollwell::engine_tests
