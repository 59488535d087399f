/*
 * Tests how free odds are sized, placed and paid. Right odds behind a pass or come bet default to
 * the line bet times the game odds multiple, raised when needed so the payoff is whole dollars.
 * Lay odds behind a don't bet take the don't bet times the multiple as their win and stake true
 * odds for it. The helpers set up the line bet and point and open the panel; openRightOddsRow or
 * openLayOddsRow fills panel.oddsAmount, clickOddsAmount stakes it, and the tests read slots,
 * cells, chip positions, sounds and roll results, along with the refusals and the game odds each
 * table offers.
 */
#include "bets/odds_sizing.h"

#include "bets/game_odds.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

class OddsSizing : public BetsTest {
protected:
    // A pass line bet of `amount` on the point `number`.
    void passLineOnPoint(int amount, int number) {
        placeAmount(Family::passCome, 0, amount);
        rollTotal(number);
        // Right way and the rightOdds family are set after the roll; the caller opens a row
        // itself.
        panel.rightWay = true;
        panel.openFamily = Family::rightOdds;
    }
    // A don't pass bet of `amount` behind the point `number`, and the lay odds panel open.
    void dontPassOnPoint(int amount, int number) {
        placeAmount(Family::dontPassCome, 0, amount);
        rollTotal(number);
        openLayOddsPanel();
    }
    // Wrong way and freeOddsOnNo are set before listing the rows. The tests below read each row's
    // win and the no-don't-bet note straight after this call.
    void openLayOddsPanel() {
        panel.rightWay = false;
        panel.openFamily = Family::freeOddsOnNo;
        showLayOddsRows(table, panel);
    }
};

TEST_F(OddsSizing, RightOddsAreTheGameOddsTimesTheLineBetRaisedToAnEvenPayoff) {
    struct Case {
        int line;
        int number;
        OddsMultiple multiple;
        int odds;
    };
    using enum OddsMultiple;
    // 3-4-5x is 3 times on 4 and 10, 4 on 5 and 9, 5 on 6 and 8 (the casino table's).
    const Case cases[] = {{10, 5, x1, 10},  {12, 6, x1, 15},   {10, 4, x2, 20},  {5, 5, x1, 6},
                          {5, 8, x2, 10},   {3, 9, x2, 6},     {7, 6, x2, 15},   {9, 10, x1, 9},
                          {10, 4, x345, 30}, {10, 9, x345, 40}, {10, 8, x345, 50}, {7, 5, x345, 28},
                          {10, 6, x10, 100}};
    for (const Case& c : cases) {
        seatHuman(0);
        passLineOnPoint(c.line, c.number);
        panel.oddsMultiple = c.multiple;
        sounds.played.clear();
        ASSERT_EQ(openRightOddsRow(table, panel, numberIndexOf(c.number)), Refusal::none);
        EXPECT_EQ(panel.oddsAmount, cellText(dollars(c.odds))) << c.line << " on " << c.number;
        // A raised amount is recognised by differing from line × oddsTimes, and only then does a
        // chosen sound follow the min sound.
        const bool raised = c.odds != c.line * oddsTimes(c.multiple, numberIndexOf(c.number));
        EXPECT_EQ(sounds.played, (raised ? std::vector<SoundEffect>{SoundEffect::min, SoundEffect::chosen} : std::vector<SoundEffect>{SoundEffect::min}))
            << c.line << " on " << c.number;
    }
}

TEST_F(OddsSizing, OddsOnThePointStandBesideThePassLineChip) {
    // One expected position for each seat, indexed by seat number.
    const Point besides[] = {{257, 570}, {257, 520}, {758, 520}, {758, 570}, {616, 627}, {310, 627}};
    for (int seat = 0; seat < seatCount; ++seat) {
        seatHuman(seat);
        passLineOnPoint(10, 6);
        openRightOddsRow(table, panel, 2);
        ASSERT_EQ(clickOddsAmount(table, panel), Refusal::none);
        EXPECT_EQ(bet(slot::rightOdds + 2), dollars(10));
        EXPECT_EQ(table.cells.rFreeOddsBet[2], "$ 10.00");
        // The money on the table is the $10 line bet plus the $10 odds.
        EXPECT_EQ(table.seat(seat).moneyOnTable, dollars(20));
        const ChipPicture& odds = chip(slot::rightOdds + 2);
        EXPECT_TRUE(odds.shown);
        EXPECT_EQ(odds.kind, ChipKind::oddsChip);
        EXPECT_EQ(odds.x, besides[seat].x) << "seat " << seat;
        EXPECT_EQ(odds.y, besides[seat].y) << "seat " << seat;
    }
}

TEST_F(OddsSizing, OddsOnAComeBetStandOnTheNumberRow) {
    passLineOnPoint(10, 6);
    placeAmount(Family::passCome, 0, 10);
    rollTotal(8);
    // The $10 come bet has travelled to the 8 (row 3) while the point stays 6.
    ASSERT_EQ(table.cells.passCome[3], "$ 10.00");
    openRightOddsRow(table, panel, 3);
    clickOddsAmount(table, panel);
    // Odds on a come bet sit on the number row, 20 apart by index and 2 above y 534.
    EXPECT_EQ(chip(slot::rightOdds + 3).x, 331 + 60);
    EXPECT_EQ(chip(slot::rightOdds + 3).y, 534 - 2);
}

TEST_F(OddsSizing, RightOddsPayTrueOddsWithTheLineBet) {
    passLineOnPoint(10, 5);
    openRightOddsRow(table, panel, 1);
    clickOddsAmount(table, panel);
    rollTotal(5);
    EXPECT_EQ(winLine(51 + 1), "Bet on 5 ---- $10.00 (Bet - $10.00)");
    EXPECT_EQ(winLine(slot::rightOdds + 1), "Right Odds on 5 - $15.00 (Bet - $10.00)");
    EXPECT_EQ(result(), dollars(25));
}

TEST_F(OddsSizing, OddsAreRefusedWithoutAPointOrWithoutALineBet) {
    passLineOnPoint(10, 6);
    // With the point at 6, row 0 (the 4) has no line bet, and row 7 lies past the last number.
    EXPECT_EQ(openRightOddsRow(table, panel, 0), Refusal::noLineBet);
    EXPECT_EQ(openRightOddsRow(table, panel, 7), Refusal::noSuchBet);

    placeAmount(Family::passCome, 0, 10);
    rollTotal(8);
    rollTotal(6);  // the point is made; the come bet on 8 stays for the come-out roll
    ASSERT_TRUE(table.comeOut);
    ASSERT_FALSE(table.cells.passCome[3].empty());
    sounds.played.clear();
    // With a come-out roll next, both opening the row and clicking a filled-in amount are refused
    // before any sound, and nothing is staked.
    EXPECT_EQ(openRightOddsRow(table, panel, 3), Refusal::comeOutRoll);
    panel.oddsRow = 3;
    panel.oddsAmount = "$ 10.00";
    EXPECT_EQ(clickOddsAmount(table, panel), Refusal::comeOutRoll);
    EXPECT_EQ(bet(slot::rightOdds + 3), Money{});
    EXPECT_TRUE(table.cells.rFreeOddsBet[3].empty());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(OddsSizing, AnOddsAmountWithoutADecimalPointChangesNothing) {
    passLineOnPoint(10, 6);
    openRightOddsRow(table, panel, 2);
    // Without ".00" the amount is refused as unreadable, so nothing is staked or shown.
    panel.oddsAmount = "$ 10";
    EXPECT_EQ(clickOddsAmount(table, panel), Refusal::unreadableAmount);
    EXPECT_EQ(bet(slot::rightOdds + 2), Money{});
    EXPECT_FALSE(chip(slot::rightOdds + 2).shown);
}

TEST_F(OddsSizing, ChangingTheGameOddsSizesTheRightOddsAgain) {
    passLineOnPoint(12, 6);
    openRightOddsRow(table, panel, 2);
    ASSERT_EQ(panel.oddsAmount, "$ 15.00");
    sounds.played.clear();
    // 12 on the 6 at 2x is 24, raised to 25 so it pays 30. Changing the odds re-sizes the open row
    // and plays only the chosen sound.
    EXPECT_TRUE(chooseGameOdds(table, panel, "2x"));
    EXPECT_EQ(panel.oddsMultiple, OddsMultiple::x2);
    EXPECT_EQ(panel.oddsAmount, "$ 25.00");
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::chosen});

    // "3x" is not offered on this table, and "x" and "" are not entries at all; each refusal keeps
    // x2.
    for (const char* text : {"3x", "x", ""}) {
        EXPECT_FALSE(chooseGameOdds(table, panel, text)) << text;
        EXPECT_EQ(panel.oddsMultiple, OddsMultiple::x2);
    }
    EXPECT_TRUE(chooseGameOdds(table, panel, "1x"));
    EXPECT_EQ(panel.oddsAmount, "$ 15.00");
}

TEST_F(OddsSizing, LayOddsWinTheDontBetAtTheGameOddsAndStakeTrueOddsRaised) {
    struct Case {
        int dont;
        int number;
        OddsMultiple multiple;
        int win;
        int stake;
    };
    using enum OddsMultiple;
    // Worked cases: 10 behind the 6 wins 10 and lays 12 at 6 to 5, which is staked as 15. 10
    // behind the 5 lays 15 at 3 to 2, staked as 16. 5 behind the 5 wins 6 rather than 5, and the 9
    // it takes at 3 to 2 is staked as 10. Behind the 4 and 10 the 2 to 1 stakes (20 and 28) are
    // kept.
    const Case cases[] = {{10, 6, x1, 10, 15}, {10, 4, x1, 10, 20}, {10, 5, x1, 10, 16},
                          {10, 6, x2, 20, 25}, {5, 5, x1, 6, 10},   {7, 10, x2, 14, 28}};
    for (const Case& c : cases) {
        seatHuman(0);
        panel.oddsMultiple = c.multiple;
        dontPassOnPoint(c.dont, c.number);
        const int i = numberIndexOf(c.number);
        // The don't bet cell has no space after the "$", unlike the other money cells.
        EXPECT_EQ(table.cells.dontPassCome[i], "$" + std::to_string(c.dont) + ".00");
        EXPECT_EQ(table.freeOddsOnNoWin[i], dollars(c.win)) << c.dont << " behind " << c.number;
        EXPECT_EQ(table.cells.freeLayOddsWin[i], cellText(dollars(c.win)));
        ASSERT_EQ(openLayOddsRow(table, panel, i), Refusal::none);
        EXPECT_EQ(panel.oddsAmount, cellText(dollars(c.stake))) << c.dont << " behind " << c.number;
        ASSERT_EQ(clickOddsAmount(table, panel), Refusal::none);
        EXPECT_EQ(bet(slot::freeOddsOnNo + i), dollars(c.stake));
        EXPECT_EQ(table.cells.freeLayOddsBet[i], cellText(dollars(c.stake)));
    }
}

// A casino lays odds to win 6 times the don't bet at 3-4-5x, at true odds:
// the stake is not raised to the right odds' chip multiple.
TEST_F(OddsSizing, ACasinoLaysOddsAtTrueOddsToWinSixTimesTheBet) {
    struct Case {
        int number;
        int stake;
    };
    // At 3-4-5x each $10 don't bet wins 60, and the stakes are plain true odds. That gives 60 ×
    // 6/5 = 72 behind the 6, 60 × 2 = 120 behind the 4 and 10, and 60 × 3/2 = 90 behind the 5.
    for (const Case& c : {Case{6, 72}, Case{4, 120}, Case{5, 90}, Case{10, 120}}) {
        seatHuman(0);
        // The rules are swapped before choosing game odds because the default table refuses
        // "3-4-5x".
        table.rules = casinoTable();
        ASSERT_TRUE(chooseGameOdds(table, panel, "3-4-5x"));
        dontPassOnPoint(10, c.number);
        const int i = numberIndexOf(c.number);
        EXPECT_EQ(table.freeOddsOnNoWin[i], dollars(60)) << c.number;
        ASSERT_EQ(openLayOddsRow(table, panel, i), Refusal::none);
        EXPECT_EQ(panel.oddsAmount, cellText(dollars(c.stake))) << c.number;
    }
}

// The Rollwell table offers 1x and 2x; a casino up to 10x.
TEST_F(OddsSizing, TheGameOddsOfferedAreTheTables) {
    EXPECT_FALSE(chooseGameOdds(table, panel, "3-4-5x"));
    EXPECT_EQ(gameOddsEntries(table.rules), (std::vector<std::string_view>{"1x", "2x"}));
    table.rules = casinoTable();
    EXPECT_EQ(gameOddsEntries(table.rules), (std::vector<std::string_view>{"1x", "2x", "3-4-5x", "5x", "10x"}));
    // "345x" is accepted as well as the listed spelling, and the last choice, 10x, stays set.
    for (const char* text : {"3-4-5x", "345x", "10x"}) EXPECT_TRUE(chooseGameOdds(table, panel, text)) << text;
    EXPECT_EQ(panel.oddsMultiple, OddsMultiple::x10);
    // 4x is not an entry even on the casino table.
    EXPECT_FALSE(chooseGameOdds(table, panel, "4x"));
}

TEST_F(OddsSizing, LayOddsShowTheOddsChipByTheDontPassOrOnTheNumberRow) {
    dontPassOnPoint(10, 6);
    openLayOddsRow(table, panel, 2);
    clickOddsAmount(table, panel);
    const ChipPicture& onPoint = chip(slot::rightOdds + 2);
    EXPECT_EQ(onPoint.kind, ChipKind::oddsChip);
    // Lay odds behind the point stand beside the don't pass, at (294, 538).
    EXPECT_EQ(onPoint.x, 294);
    EXPECT_EQ(onPoint.y, 540 - 2);

    placeAmount(Family::dontPassCome, 0, 10);
    // A don't come bet travels behind the 9 (row 4). Its odds chip goes on the number row at 331 +
    // 80 but 18 above y 534, where right odds sit 2 above.
    rollTotal(9);
    openLayOddsPanel();
    openLayOddsRow(table, panel, 4);
    clickOddsAmount(table, panel);
    EXPECT_EQ(chip(slot::rightOdds + 4).x, 331 + 80);
    EXPECT_EQ(chip(slot::rightOdds + 4).y, 534 - 18);
}

TEST_F(OddsSizing, LayOddsPayTheirWinOnASevenOut) {
    dontPassOnPoint(10, 6);
    openLayOddsRow(table, panel, 2);
    clickOddsAmount(table, panel);
    // The seven-out pays the don't pass $10 at 1 to 1 and the $15 lay odds their $10 win, for a
    // result of 20.
    rollTotal(7);
    EXPECT_EQ(winLine(36 + 2), "NO 6 - $10.00 (Bet - $10.00)");
    EXPECT_EQ(winLine(57 + 2), "Free Odds on NO 6 - $10.00 (Bet - $15.00)");
    EXPECT_EQ(result(), dollars(20));
}

// Opening the panel again at other game odds must not change what odds
// already staked will win.
TEST_F(OddsSizing, StakedLayOddsKeepTheirWinWhenTheGameOddsChange) {
    dontPassOnPoint(10, 6);
    openLayOddsRow(table, panel, 2);
    clickOddsAmount(table, panel);
    chooseGameOdds(table, panel, "2x");
    // The panel is listed again after switching to 2x. The staked row keeps its 1x win of 10, and
    // the seven-out still pays 20.
    openLayOddsPanel();
    EXPECT_EQ(table.freeOddsOnNoWin[2], dollars(10));
    EXPECT_EQ(table.cells.freeLayOddsWin[2], "$ 10.00");
    rollTotal(7);
    EXPECT_EQ(result(), dollars(20));
}

TEST_F(OddsSizing, TheNoDontBetNoteGoesForGoodTheFirstTimeTheLayOddsPanelListsADontBet) {
    passLineOnPoint(10, 6);
    openLayOddsPanel();
    EXPECT_TRUE(panel.noDontBetNote);  // a pass line bet is no base for lay odds

    placeAmount(Family::dontPassCome, 0, 10);
    // A don't come bet travels behind the 9, so the panel lists it and the note goes.
    rollTotal(9);
    openLayOddsPanel();
    EXPECT_FALSE(panel.noDontBetNote);

    rollTotal(9);  // the don't come behind 9 loses: nothing is listed, the note stays away
    openLayOddsPanel();
    EXPECT_FALSE(panel.noDontBetNote);
}

TEST_F(OddsSizing, LayOddsAreRefusedOnTheComeOutAndBehindNoDontBet) {
    // The point is 6, then a $10 don't come bet travels behind the 8 (row 3), whose win cell shows
    // 10.
    rollTotal(6);
    placeAmount(Family::dontPassCome, 0, 10);
    rollTotal(8);
    openLayOddsPanel();
    ASSERT_EQ(table.cells.freeLayOddsWin[3], "$ 10.00");
    // Row 0 (the 4) has no don't bet behind it.
    EXPECT_EQ(openLayOddsRow(table, panel, 0), Refusal::noLineBet);

    rollTotal(8);  // the don't bet behind 8 loses; its win cell is left behind
    // The refusal goes by the bet, so the stale win cell does not let odds through.
    EXPECT_EQ(openLayOddsRow(table, panel, 3), Refusal::noLineBet);

    placeAmount(Family::dontPassCome, 0, 10);
    rollTotal(9);
    rollTotal(6);  // the point is made: a come-out roll is next
    openLayOddsPanel();
    // The don't come bet behind the 9 still has $10 on it, yet the come-out refusal comes first.
    ASSERT_EQ(travelled(travelledDont(4)), dollars(10));
    EXPECT_EQ(openLayOddsRow(table, panel, 4), Refusal::comeOutRoll);
}

}  // namespace
}  // namespace rollwell
