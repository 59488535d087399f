/*
 * Tests the one-roll bets (propositions, the field, big 6 and big 8, and the horn), each decided
 * by the very next roll. The main table-driven test stakes one slot, fills its panel cell and
 * chip, and rolls two given dice. It then checks the win or loss line, the totals, and that the
 * slot, chip and cell are emptied. Every case runs once on a come-out roll and once with a point
 * of 4, and the expected results are the same both times. Further tests cover the horn split, a
 * come-out 12 against the pass line, and a bet on another seat.
 */
#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

using OneRollBets = TableTest;

// One roll of one bet: the slot, a whole-dollar stake, the two dice, the winnings and the expected
// line.
struct OneRollCase {
    int betSlot;
    int stake;
    int die1;
    int die2;
    int wonDollars;   // 0 for a loss of the stake
    const char* line; // win or loss line, numbered like the slot
};

// Where the human's panel shows the amount of a one-roll slot.
Cell& amountCell(HumanCells& cells, int s) {
    if (s == slot::field) return cells.fieldBetAmount;
    // Slots from big6 upward index the two big-number cells; the remaining slots index the
    // proposition cells, counted from anySeven.
    if (s >= slot::big6) return cells.big6_8BetAmount[static_cast<std::size_t>(s - slot::big6)];
    return cells.propBetAmnt[static_cast<std::size_t>(s - slot::anySeven)];
}

// Payouts in the rows: any seven 4 to 1, any craps 7 to 1, yo 15 to 1, hard 4 and hard 10 7 to 1,
// hard 6 and hard 8 9 to 1, two and twelve 30 to 1, three 15 to 1, and big 6 and big 8 even money.
// A hard way loses on its easy form, on a 7 or on any other total. The field pays double on 2 and
// 12, even money on 3, 4, 9, 10 and 11, and loses on 5 through 8.
const OneRollCase oneRollCases[] = {
    {slot::anySeven, 5, 3, 4, 20, "Any Seven - $20.00 (Bet - $5.00)"},
    {slot::anySeven, 5, 3, 3, 0, "Any Seven - $5.00"},
    {slot::anyCraps, 5, 6, 6, 35, "Any Craps -- $35.00 (Bet - $5.00)"},
    {slot::anyCraps, 5, 1, 1, 35, "Any Craps -- $35.00 (Bet - $5.00)"},
    {slot::anyCraps, 5, 1, 2, 35, "Any Craps -- $35.00 (Bet - $5.00)"},
    {slot::anyCraps, 5, 5, 6, 0, "Any Craps -- $5.00"},
    {slot::yo, 5, 5, 6, 75, "Yo Eleven -- $75.00 (Bet - $5.00)"},
    {slot::yo, 5, 3, 4, 0, "Yo Eleven -- $5.00"},
    {slot::hard4, 5, 2, 2, 35, "Hard 4 ----- $35.00 (Bet - $5.00)"},
    {slot::hard4, 5, 1, 3, 0, "Hard 4 ----- $5.00"},
    {slot::hard4, 5, 3, 4, 0, "Hard 4 ----- $5.00"},
    {slot::hard6, 5, 3, 3, 45, "Hard 6 ----- $45.00 (Bet - $5.00)"},
    {slot::hard6, 5, 1, 5, 0, "Hard 6 ----- $5.00"},
    {slot::hard6, 5, 2, 4, 0, "Hard 6 ----- $5.00"},
    {slot::hard6, 5, 3, 4, 0, "Hard 6 ----- $5.00"},
    {slot::hard6, 5, 4, 5, 0, "Hard 6 ----- $5.00"},
    {slot::hard8, 5, 4, 4, 45, "Hard 8 ----- $45.00 (Bet - $5.00)"},
    {slot::hard8, 5, 2, 6, 0, "Hard 8 ----- $5.00"},
    {slot::hard10, 5, 5, 5, 35, "Hard 10 ---- $35.00 (Bet - $5.00)"},
    {slot::hard10, 5, 4, 6, 0, "Hard 10 ---- $5.00"},
    {slot::two, 5, 1, 1, 150, "Two -------- $150.00 (Bet - $5.00)"},
    {slot::two, 5, 1, 2, 0, "Two -------- $5.00"},
    {slot::three, 3, 1, 2, 45, "Three ------ $45.00 (Bet - $3.00)"},
    {slot::three, 3, 1, 1, 0, "Three ------ $3.00"},
    {slot::twelve, 5, 6, 6, 150, "Twelve ---- $150.00 (Bet - $5.00)"},
    {slot::twelve, 5, 5, 6, 0, "Twelve ---- $5.00"},
    {slot::big6, 10, 2, 4, 10, "Big Six -- $10.00 (Bet - $10.00)"},
    {slot::big6, 10, 3, 3, 10, "Big Six -- $10.00 (Bet - $10.00)"},
    {slot::big6, 10, 1, 4, 0, "Big Six -- $10.00"},
    {slot::big6, 10, 4, 5, 0, "Big Six -- $10.00"},
    {slot::big6, 10, 3, 4, 0, "Big Six -- $10.00"},
    {slot::big8, 10, 3, 5, 10, "Big Eight - $10.00 (Bet - $10.00)"},
    {slot::big8, 10, 2, 4, 0, "Big Eight - $10.00"},
    {slot::field, 10, 1, 1, 20, "Field Bet ----- $20.00 (Bet - $10.00)"},
    {slot::field, 10, 6, 6, 20, "Field Bet ----- $20.00 (Bet - $10.00)"},
    {slot::field, 10, 1, 2, 10, "Field Bet ----- $10.00 (Bet - $10.00)"},
    {slot::field, 10, 1, 3, 10, "Field Bet ----- $10.00 (Bet - $10.00)"},
    {slot::field, 10, 4, 5, 10, "Field Bet ----- $10.00 (Bet - $10.00)"},
    {slot::field, 10, 4, 6, 10, "Field Bet ----- $10.00 (Bet - $10.00)"},
    {slot::field, 10, 5, 6, 10, "Field Bet ----- $10.00 (Bet - $10.00)"},
    {slot::field, 10, 1, 4, 0, "Field Bet ----- $10.00"},
    {slot::field, 10, 2, 4, 0, "Field Bet ----- $10.00"},
    {slot::field, 10, 3, 4, 0, "Field Bet ----- $10.00"},
    {slot::field, 10, 3, 5, 0, "Field Bet ----- $10.00"},
};

// Every case on a come-out roll and again with a point of 4 on.
TEST_F(OneRollBets, EachBetIsDecidedByTheNextRollAndLeavesTheTable) {
    for (bool pointOn : {false, true}) {
        for (const OneRollCase& c : oneRollCases) {
            SCOPED_TRACE(testing::Message() << betName(c.betSlot) << " on " << c.die1 << "+" << c.die2
                                            << (pointOn ? ", point on" : ", come-out"));
            resetTable();
            // Rolling 4 on the come-out makes 4 the point.
            if (pointOn) rollTotal(4);
            bet(c.betSlot) = dollars(c.stake);
            // The panel cell is filled by hand so the test can see the engine clear it.
            amountCell(table.cells, c.betSlot) = cellText(dollars(c.stake));
            showChip(c.betSlot);

            roll(c.die1, c.die2);

            // A wonDollars of zero marks a loss, so only the stake is lost and the row's line is
            // expected as the loss line.
            const bool wins = c.wonDollars > 0;
            EXPECT_EQ(won(), dollars(c.wonDollars));
            EXPECT_EQ(lost(), wins ? Money{} : dollars(c.stake));
            EXPECT_EQ(winLine(c.betSlot), wins ? c.line : "");
            EXPECT_EQ(lossLine(c.betSlot), wins ? "" : c.line);
            EXPECT_EQ(bet(c.betSlot), Money{});
            EXPECT_FALSE(chipShown(c.betSlot));
            EXPECT_EQ(amountCell(table.cells, c.betSlot), "");
        }
    }
}

TEST_F(OneRollBets, HornQuarterOnTheTotalWinsAndTheOtherThreeLose) {
    struct Case {
        Money stake;
        int die1;
        int die2;
        Money won;
        Money lost;
        const char* winText;
        const char* lossText;
    };
    // The horn stake is split into four equal quarters on 2, 3, 11 and 12. The quarter on the
    // rolled total pays 30 to 1 on 2 or 12 and 15 to 1 on 3 or 11, and the other three quarters
    // are lost; any other total loses the whole stake. For 10 on a 2, the 2.5 quarter wins 75 and
    // 7.5 is lost.
    const Case cases[] = {
        {dollars(8), 1, 1, dollars(60), dollars(6), "Horn (2) -- $60.00 (Bet - $2.00)", "Horn bet 3,11,12 - $6.00"},
        {dollars(8), 1, 2, dollars(30), dollars(6), "Horn (3) -- $30.00 (Bet - $2.00)", "Horn bet 2,11,12 - $6.00"},
        {dollars(8), 5, 6, dollars(30), dollars(6), "Horn (11) -- $30.00 (Bet - $2.00)", "Horn bet 2,3,12 - $6.00"},
        {dollars(8), 6, 6, dollars(60), dollars(6), "Horn (12) -- $60.00 (Bet - $2.00)", "Horn bet 2,3,11 - $6.00"},
        {dollars(8), 3, 4, Money{}, dollars(8), "", "Horn bet -- $8.00"},
        {dollars(8), 2, 2, Money{}, dollars(8), "", "Horn bet -- $8.00"},
        {dollars(10), 1, 1, dollars(75), money(7.5), "Horn (2) -- $75.00 (Bet - $2.5.00)",
         "Horn bet 3,11,12 - $7.5.00"},
        {dollars(10), 1, 2, money(37.5), money(7.5), "Horn (3) -- $37.5.00 (Bet - $2.5.00)",
         "Horn bet 2,11,12 - $7.5.00"},
        {dollars(1), 5, 6, money(3.75), money(0.75), "Horn (11) -- $3.75.00 (Bet - $0.25.00)",
         "Horn bet 2,3,12 - $0.75.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stake.plainText() << " on " << c.die1 << "+" << c.die2);
        resetTable();
        bet(slot::horn) = c.stake;

        roll(c.die1, c.die2);

        EXPECT_EQ(won(), c.won);
        EXPECT_EQ(lost(), c.lost);
        // result() is won less lost, so an 8 horn bet on a 2 nets 54.
        EXPECT_EQ(result(), c.won - c.lost);
        EXPECT_EQ(winLine(slot::horn), c.winText);
        EXPECT_EQ(lossLine(slot::horn), c.lossText);
        EXPECT_EQ(bet(slot::horn), Money{});
    }
}

TEST_F(OneRollBets, AnyCrapsWinsOnAComeOutTwelveThatLosesThePassLine) {
    // On the come-out roll the come-box stake is settled as the pass line, which loses on a 12.
    placeComeBox(dollars(10));
    bet(slot::anyCraps) = dollars(5);

    roll(6, 6);

    EXPECT_EQ(winLine(slot::anyCraps), "Any Craps -- $35.00 (Bet - $5.00)");
    EXPECT_EQ(lossLine(0), "Pass Line - $10.00");
    EXPECT_EQ(won(), dollars(35));
    EXPECT_EQ(lost(), dollars(10));
    // The 35 won on any craps less the 10 lost on the pass line nets 25.
    EXPECT_EQ(rollResultText(table), "You won 25 dollars on that roll.");
}

TEST_F(OneRollBets, ComputerSeatsLoseTheirOneRollBetsToo) {
    // The bets go on seat 4 instead of the human seat, through the helpers' seat argument.
    bet(slot::hard8, 4) = dollars(5);
    bet(slot::big8, 4) = dollars(10);
    bet(slot::field, 4) = dollars(5);

    // A 9 loses hard 8 and big 8 and wins the field at even money.
    rollTotal(9);

    EXPECT_EQ(lossLine(slot::hard8, 4), "Hard 8 ----- $5.00");
    EXPECT_EQ(lossLine(slot::big8, 4), "Big Eight - $10.00");
    EXPECT_EQ(winLine(slot::field, 4), "Field Bet ----- $5.00 (Bet - $5.00)");
    EXPECT_EQ(won(4), dollars(5));
    EXPECT_EQ(lost(4), dollars(15));
    // Every one-roll slot of that seat is empty after the roll, winners included.
    for (int s = slot::anySeven; s <= slot::field; ++s) EXPECT_EQ(bet(s, 4), Money{}) << s;
}

}  // namespace
}  // namespace rollwell::engine_tests
