/*
 * Checks how line bets settle roll by roll through the TableTest fixture: the pass line and come
 * bet sharing the come box, the don't pass and don't come in the bar, their travel to numbers,
 * right odds, free odds on "No", the seven-out sweep, and a computer seat. Each test places bets
 * and cell texts the way placement would, rolls totals with rollTotal, and then reads won and
 * lost, the numbered win and loss lines, the remaining stakes, the cells and the chips. Settled
 * bets must empty their stakes and cells, while bets that push or wait must keep them.
 */
#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

using LineBets = TableTest;

// One bet in the come box or the bar, one roll.
struct BarCase {
    // Every case stakes $10, so the won and lost amounts below are either 10 or 0.
    const char* name;
    bool pointOn; // a point of 5 is on, else the roll is a come-out roll
    int total;
    int wonDollars;
    int lostDollars;
    const char* winText; // the line numbered like the slot
    const char* lossText;
    int travelledTo;     // travelledBet index it moves to, 0 for none
    bool staysPut;       // still in its slot after the roll
};

// The amount still in the slot is compared against the full stake or nothing, and the travelled
// amount is checked only when the case moves the bet.
void expectOutcome(const BarCase& c, Money stillInSlot, Money travelledAmount, const std::string& win,
                   const std::string& loss, Money won, Money lost) {
    EXPECT_EQ(won, dollars(c.wonDollars));
    EXPECT_EQ(lost, dollars(c.lostDollars));
    EXPECT_EQ(win, c.winText);
    EXPECT_EQ(loss, c.lossText);
    EXPECT_EQ(stillInSlot, c.staysPut ? dollars(10) : Money{});
    if (c.travelledTo != 0) {
        EXPECT_EQ(travelledAmount, dollars(10));
    }
}

TEST_F(LineBets, ComeBoxWinsOnSevenAndElevenLosesOnCrapsAndTravelsOnANumber) {
    // On the come-out the box bet reads as the pass line, and with a point of 5 on it reads as a
    // come bet. A 6 moves it to travelledPass(2) and an 8 to travelledPass(3).
    const BarCase cases[] = {
        {"pass line, come-out 7", false, 7, 10, 0, "Pass Line - $10.00 (Bet - $10.00)", "", 0, false},
        {"pass line, come-out 11", false, 11, 10, 0, "Pass Line - $10.00 (Bet - $10.00)", "", 0, false},
        {"pass line, come-out 2", false, 2, 0, 10, "", "Pass Line - $10.00", 0, false},
        {"pass line, come-out 3", false, 3, 0, 10, "", "Pass Line - $10.00", 0, false},
        {"pass line, come-out 12", false, 12, 0, 10, "", "Pass Line - $10.00", 0, false},
        {"pass line, come-out 6", false, 6, 0, 0, "", "", travelledPass(2), false},
        {"come bet, 11", true, 11, 10, 0, "Come Line - $10.00 (Bet - $10.00)", "", 0, false},
        {"come bet, seven-out", true, 7, 10, 0, "Come Line - $10.00 (Bet - $10.00)", "", 0, false},
        {"come bet, 2", true, 2, 0, 10, "", "Come Line - 10.00", 0, false},
        {"come bet, 3", true, 3, 0, 10, "", "Come Line - 10.00", 0, false},
        {"come bet, 12", true, 12, 0, 10, "", "Come Line - 10.00", 0, false},
        {"come bet, 8", true, 8, 0, 0, "", "", travelledPass(3), false},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetTable();
        // Rolling a 5 first puts a point on, so the box holds a come bet instead of a pass line.
        if (c.pointOn) rollTotal(5);
        placeComeBox(dollars(10));
        // The picture lives in the pass line slot on the come-out and in the come box slot
        // otherwise.
        const int chip = c.pointOn ? slot::comeBox : slot::passLine;
        showChip(chip);

        rollTotal(c.total);

        const Money moved = c.travelledTo ? travelled(c.travelledTo) : Money{};
        // The box's win and loss lines are number 0.
        expectOutcome(c, bet(slot::comeBox), moved, winLine(0), lossLine(0), won(), lost());
        if (c.travelledTo != 0) {
            // The cell array is indexed one below the travelled index.
            EXPECT_EQ(table.cells.passCome[c.travelledTo - 1], "$ 10.00");
        }
        // Any bet that won or lost must have its chip taken away.
        if (c.wonDollars + c.lostDollars > 0) {
            EXPECT_FALSE(chipShown(chip));
        }
        // The pass line chip stays on the line while the bet waits on the point.
        if (!c.pointOn && c.travelledTo != 0) {
            EXPECT_TRUE(chipShown(slot::passLine));
        }
    }
}

TEST_F(LineBets, BarBetWinsOnTwoAndThreeLosesOnSevenStandsOnTwelveAndElevenTravelsOnANumber) {
    // The 12 bars the bet, which stays put with nothing paid, and the 11 leaves it too. Both bar
    // bets share the loss text, whose doubled backslash is one backslash in the string.
    const BarCase cases[] = {
        {"don't pass, come-out 2", false, 2, 10, 0, "Don't Pass Line - $10.00 (Bet - $10.00)", "", 0, false},
        {"don't pass, come-out 3", false, 3, 10, 0, "Don't Pass Line - $10.00 (Bet - $10.00)", "", 0, false},
        {"don't pass, come-out 7", false, 7, 0, 10, "", "Don't Pass \\ Come - $10.00", 0, false},
        {"don't pass, come-out 12 bars it", false, 12, 0, 0, "", "", 0, true},
        {"don't pass, come-out 11", false, 11, 0, 0, "", "", 0, true},
        {"don't pass, come-out 6", false, 6, 0, 0, "", "", travelledDont(2), false},
        {"don't come, 2", true, 2, 10, 0, "Don't Come - $10.00 (Bet - $10.00)", "", 0, false},
        {"don't come, 3", true, 3, 10, 0, "Don't Come - $10.00 (Bet - $10.00)", "", 0, false},
        {"don't come, seven-out", true, 7, 0, 10, "", "Don't Pass \\ Come - $10.00", 0, false},
        {"don't come, 12 bars it", true, 12, 0, 0, "", "", 0, true},
        {"don't come, 11", true, 11, 0, 0, "", "", 0, true},
        {"don't come, 8", true, 8, 0, 0, "", "", travelledDont(3), false},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetTable();
        if (c.pointOn) rollTotal(5);
        // The don't pass is used on the come-out and the don't come once the point is on.
        const int barSlot = c.pointOn ? slot::dontCome : slot::dontPass;
        placeDontBar(barSlot, dollars(10));
        showChip(barSlot);

        rollTotal(c.total);

        const Money moved = c.travelledTo ? travelled(c.travelledTo) : Money{};
        // The bar's win and loss lines are numbered by its slot, not 0.
        expectOutcome(c, bet(barSlot), moved, winLine(barSlot), lossLine(barSlot), won(), lost());
        if (c.wonDollars + c.lostDollars > 0) {
            EXPECT_FALSE(chipShown(barSlot));
        }
    }
}

TEST_F(LineBets, ComeOutElevenLeavesTheDontPassInTheBarForTheNextComeOut) {
    placeComeBox(dollars(10));
    placeDontBar(slot::dontPass, dollars(10));

    // The pass line wins on the 11, and the don't pass waits in the bar because the next roll is
    // still a come-out.
    rollTotal(11);
    EXPECT_EQ(won(), dollars(10));
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(bet(slot::dontPass), dollars(10));

    rollTotal(2);
    // won() covers the latest roll only, so this 10 is the don't pass alone; had it kept the pass
    // line's win it would read 20.
    EXPECT_EQ(won(), dollars(10));
    EXPECT_EQ(winLine(slot::dontPass), "Don't Pass Line - $10.00 (Bet - $10.00)");
    EXPECT_EQ(bet(slot::dontPass), Money{});
}

TEST_F(LineBets, ComeOutTwelveBarsTheDontPassAndTheNextComeOutSevenLosesIt) {
    placeComeBox(dollars(10));
    placeDontBar(slot::dontPass, dollars(10));

    // The pass line loses on the 12 while the barred don't pass keeps its stake, and the next
    // come-out 7 then loses the don't pass alone.
    rollTotal(12);
    EXPECT_EQ(lossLine(0), "Pass Line - $10.00");
    EXPECT_EQ(lost(), dollars(10));
    EXPECT_EQ(won(), Money{});
    EXPECT_EQ(bet(slot::dontPass), dollars(10));

    rollTotal(7);
    EXPECT_EQ(lossLine(slot::dontPass), "Don't Pass \\ Come - $10.00");
    EXPECT_EQ(lost(), dollars(10));
    EXPECT_EQ(bet(slot::dontPass), Money{});
}

TEST_F(LineBets, MadePointPaysThePassLineOnLine53WhileANewComeBetTravelsToThePoint) {
    placeComeBox(dollars(10));
    rollTotal(6);
    ASSERT_EQ(travelled(travelledPass(2)), dollars(10));
    placeComeBox(dollars(10));

    rollTotal(6);

    EXPECT_EQ(won(), dollars(10));
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(winLine(53), "Bet on 6 ---- $10.00 (Bet - $10.00)");
    EXPECT_EQ(winLine(0), "");
    EXPECT_EQ(bet(slot::comeBox), Money{});
    EXPECT_EQ(travelled(travelledPass(2)), dollars(10)); // the come bet, now on the 6
    EXPECT_EQ(table.cells.passCome[2], "$ 10.00");
    EXPECT_EQ(table.point, 0);
    EXPECT_TRUE(table.comeOut);
}

TEST_F(LineBets, SevenOutPaysTheComeBoxAfterTheSweepTookTheNumbersAndTheirOdds) {
    placeComeBox(dollars(10));
    rollTotal(5);                           // pass line travels to the point 5
    placeComeBox(dollars(10));
    rollTotal(8);                           // come bet travels to 8
    bet(slot::rightOdds + 3) = dollars(12); // odds behind the come bet on 8
    placeComeBox(dollars(10));              // a new come bet in the box

    // The new come bet wins $10, and the bets on 5 and 8 and the $12 odds lose: 10 + 10 + 12 = 32
    // lost, so the roll nets 10 - 32 = -22.
    rollTotal(7);

    EXPECT_EQ(winLine(0), "Come Line - $10.00 (Bet - $10.00)");
    EXPECT_EQ(lossLine(52), "Bet on 5 ---- $10.00");
    EXPECT_EQ(lossLine(54), "Bet on 8 ---- $10.00");
    EXPECT_EQ(lossLine(slot::rightOdds + 3), "Right Odds on 8 - $12.00");
    EXPECT_EQ(won(), dollars(10));
    EXPECT_EQ(lost(), dollars(32));
    EXPECT_EQ(result(), dollars(-22));
    EXPECT_EQ(rollResultText(table), "You lost 22 dollars on that roll.");
    EXPECT_EQ(travelled(travelledPass(1)), Money{});
    EXPECT_EQ(travelled(travelledPass(3)), Money{});
    EXPECT_EQ(bet(slot::rightOdds + 3), Money{});
}

TEST_F(LineBets, RightOddsPayTrueOddsWithTheirFlatBet) {
    struct Case {
        int number;
        Money stake;
        Money payoff;
        const char* line;
    };
    // Right odds pay 2:1 on 4 and 10, 3:2 on 5 and 9, and 6:5 on 6 and 8: $7 on the 8 wins 8.4 and
    // $5 on the 9 wins 7.5, both written as "$8.4.00" and "$7.5.00".
    const Case cases[] = {
        {4, dollars(5), dollars(10), "Right Odds on 4 - $10.00 (Bet - $5.00)"},
        {5, dollars(10), dollars(15), "Right Odds on 5 - $15.00 (Bet - $10.00)"},
        {6, dollars(10), dollars(12), "Right Odds on 6 - $12.00 (Bet - $10.00)"},
        {8, dollars(7), money(8.4), "Right Odds on 8 - $8.4.00 (Bet - $7.00)"},
        {9, dollars(5), money(7.5), "Right Odds on 9 - $7.5.00 (Bet - $5.00)"},
        {10, dollars(3), dollars(6), "Right Odds on 10 - $6.00 (Bet - $3.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        resetTable();
        const int i = numberIndexOf(c.number);
        // The point goes on the other number, so the roll of c.number hits a come bet already
        // sitting there instead of making the point.
        rollTotal(c.number == 4 ? 10 : 4);
        // These four lines set up a $10 come bet on the number, with its odds and cell texts as
        // placement would leave them.
        travelled(travelledPass(i)) = dollars(10);
        table.cells.passCome[i] = "$ 10.00";
        bet(slot::rightOdds + i) = c.stake;
        table.cells.rFreeOddsBet[i] = cellText(c.stake);

        rollTotal(c.number);

        EXPECT_EQ(winLine(slot::rightOdds + i), c.line);
        EXPECT_EQ(winLine(51 + i), "Bet on " + std::to_string(c.number) + " ---- $10.00 (Bet - $10.00)");
        // The flat come bet's $10 and the odds payoff are paid together.
        EXPECT_EQ(won(), dollars(10) + c.payoff);
        EXPECT_EQ(bet(slot::rightOdds + i), Money{});
        EXPECT_EQ(travelled(travelledPass(i)), Money{});
        EXPECT_EQ(table.cells.rFreeOddsBet[i], "");
        EXPECT_EQ(table.cells.passCome[i], "");
    }
}

TEST_F(LineBets, ComeBetsOnNumbersOutliveAComeOutSevenAndTheirOddsStayOnAComeOutWin) {
    travelled(travelledPass(1)) = dollars(10); // a come bet on 5 from the last point
    bet(slot::rightOdds + 1) = dollars(10);

    // On a come-out 7 the come bet on 5 and its odds are neither paid nor taken.
    rollTotal(7);
    EXPECT_EQ(won(), Money{});
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(travelled(travelledPass(1)), dollars(10));
    EXPECT_EQ(bet(slot::rightOdds + 1), dollars(10));

    // On the come-out the flat bet on 5 wins and its odds stay up unpaid, and the 5 becomes the
    // new point.
    rollTotal(5);
    EXPECT_EQ(winLine(52), "Bet on 5 ---- $10.00 (Bet - $10.00)");
    EXPECT_EQ(won(), dollars(10));
    EXPECT_EQ(winLine(slot::rightOdds + 1), "");
    EXPECT_EQ(bet(slot::rightOdds + 1), dollars(10));
    EXPECT_EQ(table.point, 5);
}

TEST_F(LineBets, OddsSwitchedOffLeaveThePointOddsUnpaidYetThePointCloses) {
    placeComeBox(dollars(10));
    rollTotal(6);
    bet(slot::rightOdds + 2) = dollars(10);
    table.oddsOffThisRoll = true;
    table.statusLines[1] = statusText::oddsOff;

    // With odds off, the pass line is still paid and the point still closes, but the odds stay on
    // the table. The off flag is cleared and the status line reads free odds on again.
    rollTotal(6);

    EXPECT_EQ(won(), dollars(10));
    EXPECT_EQ(winLine(slot::rightOdds + 2), "");
    EXPECT_EQ(bet(slot::rightOdds + 2), dollars(10));
    EXPECT_TRUE(table.comeOut);
    EXPECT_EQ(table.point, 0);
    EXPECT_FALSE(table.oddsOffThisRoll);
    EXPECT_EQ(table.statusLines[1], "Free Odds Are On");

    // A 9 rolled on the come-out sets the point, so the status line turns place bets on.
    rollTotal(9);
    EXPECT_EQ(table.point, 9); // that was a come-out roll
    EXPECT_EQ(table.statusLines[0], "Place Bets Are On");  // the roll to come has a point
}

// A don't pass of 10 behind the 6 with free odds on "No" staked 15 to win 10.
class DontBehindSix : public TableTest {
protected:
    // The don't pass travels to the 6 at travelledDont(2). freeOddsOnNoWin holds the $10 win
    // recorded when the $15 was laid, and the cells and chip are set as placement would set them.
    void SetUp() override {
        placeDontBar(slot::dontPass, dollars(10));
        rollTotal(6);
        ASSERT_EQ(travelled(travelledDont(2)), dollars(10));
        bet(slot::freeOddsOnNo + 2) = dollars(15);
        table.freeOddsOnNoWin[2] = dollars(10);
        table.cells.freeLayOddsBet[2] = "$ 15.00";
        table.cells.freeLayOddsWin[2] = "$ 10.00";
        table.cells.dontPassCome[2] = "$ 10.00";
        showChip(slot::freeOddsOnNo + 2);
    }
};

TEST_F(DontBehindSix, SevenOutPaysTheDontBetAndItsFreeOdds) {
    rollTotal(7);

    EXPECT_EQ(winLine(38), "NO 6 - $10.00 (Bet - $10.00)");
    EXPECT_EQ(winLine(59), "Free Odds on NO 6 - $10.00 (Bet - $15.00)");
    EXPECT_EQ(won(), dollars(20));
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(travelled(travelledDont(2)), Money{});
    EXPECT_EQ(bet(slot::freeOddsOnNo + 2), Money{});
    EXPECT_EQ(table.cells.freeLayOddsBet[2], "");
    EXPECT_EQ(table.cells.freeLayOddsWin[2], "");
    EXPECT_EQ(table.cells.dontPassCome[2], "");
}

TEST_F(DontBehindSix, TheSixLosesTheDontBetAndItsFreeOdds) {
    // The 6 loses the $10 flat bet and the $15 laid, 25 in all, and takes the odds chip off.
    rollTotal(6);

    EXPECT_EQ(lossLine(38), "Don't on 6 - $10.00");
    EXPECT_EQ(lossLine(59), "Free Odds on NO 6 - $15.00");
    EXPECT_EQ(lost(), dollars(25));
    EXPECT_EQ(won(), Money{});
    EXPECT_EQ(travelled(travelledDont(2)), Money{});
    EXPECT_EQ(bet(slot::freeOddsOnNo + 2), Money{});
    EXPECT_FALSE(chipShown(slot::freeOddsOnNo + 2));
    EXPECT_EQ(table.cells.freeLayOddsBet[2], "");
    EXPECT_EQ(table.cells.dontPassCome[2], "");
}

TEST_F(DontBehindSix, OtherTotalsLeaveBothBets) {
    // No reset between the totals; since none of them moves a bet, each one rolls against the same
    // two stakes.
    for (int total : {2, 3, 4, 5, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(total);
        rollTotal(total);
        EXPECT_EQ(won(), Money{});
        EXPECT_EQ(lost(), Money{});
        EXPECT_EQ(travelled(travelledDont(2)), dollars(10));
        EXPECT_EQ(bet(slot::freeOddsOnNo + 2), dollars(15));
    }
}

TEST_F(LineBets, DontBetsBehindNumbersAreDecidedOnTheComeOutWhileFreeOddsOnNoWait) {
    travelled(travelledDont(2)) = dollars(10); // behind 6
    travelled(travelledDont(3)) = dollars(5);  // behind 8
    bet(slot::freeOddsOnNo + 2) = dollars(12);
    table.freeOddsOnNoWin[2] = dollars(10);

    rollTotal(7);
    EXPECT_EQ(winLine(38), "NO 6 - $10.00 (Bet - $10.00)");
    EXPECT_EQ(winLine(39), "NO 8 - $5.00 (Bet - $5.00)");
    EXPECT_EQ(won(), dollars(15));
    EXPECT_EQ(winLine(59), "");
    EXPECT_EQ(bet(slot::freeOddsOnNo + 2), dollars(12));

    // The won bet behind the 8 is placed again, so that a come-out 8 can lose it while the odds on
    // the 6 remain.
    travelled(travelledDont(3)) = dollars(5);
    rollTotal(8);
    EXPECT_EQ(lossLine(39), "Don't on 8 - $5.00");
    EXPECT_EQ(lost(), dollars(5));
    EXPECT_EQ(bet(slot::freeOddsOnNo + 2), dollars(12));
}

TEST_F(LineBets, DontComeArrivingOnItsNumberKeepsTheChipTheLosingBetLeaves) {
    rollTotal(5);
    travelled(travelledDont(2)) = dollars(10); // an earlier don't come behind 6
    showChip(slot::freeOddsOnNo + 2);
    placeDontBar(slot::dontCome, dollars(5));
    table.seat(human).dontComePlaced = dollars(5);

    // The old $10 behind the 6 loses, and the new $5 don't come takes its place in
    // travelledDont(2). The chip stays shown because a bet still stands there, and the seat's
    // dontComePlaced record is cleared.
    rollTotal(6);

    EXPECT_EQ(lossLine(38), "Don't on 6 - $10.00");
    EXPECT_EQ(lost(), dollars(10));
    EXPECT_EQ(travelled(travelledDont(2)), dollars(5));
    EXPECT_EQ(bet(slot::dontCome), Money{});
    EXPECT_TRUE(chipShown(slot::freeOddsOnNo + 2));
    EXPECT_EQ(table.seat(human).dontComePlaced, Money{});

    // The next 6 loses the $5 that moved there, and this time the chip comes off.
    rollTotal(6);
    EXPECT_EQ(lossLine(38), "Don't on 6 - $5.00");
    EXPECT_FALSE(chipShown(slot::freeOddsOnNo + 2));
}

// The routines read the current seat only, so a computer seat's line bets
// settle the same way and leave the human's records alone.
TEST_F(LineBets, ComputerSeatTravelLeavesTheHumansCells) {
    rollTotal(5);
    bet(slot::comeBox, 3) = dollars(10);

    // Seat 3's come bet travels to the 8 in seat 3's own record, while the human's passCome cell
    // stays empty.
    rollTotal(8);

    EXPECT_EQ(table.seat(3).travelled[travelledPass(3)], dollars(10));
    EXPECT_EQ(table.cells.passCome[3], "");

    rollTotal(8);
    // Win lines and won() are read for seat 3 through the seat argument.
    EXPECT_EQ(winLine(54, 3), "Bet on 8 ---- $10.00 (Bet - $10.00)");
    EXPECT_EQ(won(3), dollars(10));
}

}  // namespace
}  // namespace rollwell::engine_tests
