/*
 * Tests the bet amount rules on the shared BetsTest fixture. roundPlaceBet raises place bets to
 * amounts with an even payoff. setBuyCommission and commissionText give buy and lay commissions,
 * and commissionDue picks what a commission is taken on. For a human seat the tests expect the
 * panel cells to change and a sound to play; for a computer seat, only that seat's own amounts
 * change, silently.
 */
#include "bets/amount_rules.h"

#include "bets_fixture.h"

namespace rollwell {
namespace {

using AmountRules = BetsTest;

TEST_F(AmountRules, HumanPlaceBetsAreRaisedToAnEvenPayoffAndTheirCellShowsIt) {
    struct Case {
        int row;
        int chosen;
        int placed;
    };
    // The five amounts of a $2 unit on each number, and the largest amount.
    const Case cases[] = {
        {0, 2, 5}, {0, 4, 5}, {0, 6, 10}, {0, 8, 10}, {0, 10, 10}, {1, 2, 5},     {4, 8, 10},    {5, 10, 10},
        {2, 2, 6}, {2, 4, 6}, {2, 6, 6},  {3, 8, 12}, {3, 10, 12}, {5, 250, 250}, {3, 250, 252}, {5, 1, 5},
    };
    // In these cases rows 0, 1, 4 and 5 go up to multiples of 5 and rows 2 and 3 to multiples of
    // 6. So $8 on row 3 becomes $12, and $250 stays on row 5 but becomes $252 on row 3.
    for (const Case& c : cases) {
        seatHuman(0);
        const int s = slot::place + c.row;
        bet(s) = dollars(c.chosen);
        table.cells.placeBetAmount[c.row] = cellText(dollars(99));  // the stake, not the cell, says what was chosen
        roundPlaceBet(table, human, s);
        EXPECT_EQ(bet(s), dollars(c.placed)) << c.row << " " << c.chosen;
        EXPECT_EQ(table.cells.placeBetAmount[c.row], cellText(dollars(c.placed)));
        const std::vector<SoundEffect> chosenSound{SoundEffect::chosen};
        // The chosen sound plays only when the amount was raised, so $10 on row 0 plays nothing.
        EXPECT_EQ(sounds.played, c.placed != c.chosen ? chosenSound : std::vector<SoundEffect>{}) << c.row << " " << c.chosen;
    }
}

TEST_F(AmountRules, ComputerPlaceBetsAreRaisedSilentlyLeavingTheHumansCell) {
    // Seat 3's $10 on row 2 is raised to $12 as a human's would be, while seat 4's $30 on row 0 is
    // already a multiple of 5 and stays.
    table.seat(3).bets[slot::place + 2] = dollars(10);
    table.seat(4).bets[slot::place + 0] = dollars(30);
    roundPlaceBet(table, 3, slot::place + 2);
    roundPlaceBet(table, 4, slot::place + 0);
    EXPECT_EQ(table.seat(3).bets[slot::place + 2], dollars(12));
    EXPECT_EQ(table.seat(4).bets[slot::place + 0], dollars(30));
    EXPECT_TRUE(table.cells.placeBetAmount[2].empty());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(AmountRules, HumanBuyCommissionIsFivePercentToTheNearestDollarTiesToEven) {
    struct Case {
        int amount;
        const char* commission;
    };
    // Five percent with ties to even: $30 gives 1.50, rounded to $2; $50 gives 2.50, rounded down
    // to $2; $70 gives 3.50, rounded up to $4.
    const Case cases[] = {{20, "$ 1.00"}, {25, "$ 1.00"}, {30, "$ 2.00"},  {50, "$ 2.00"},  {70, "$ 4.00"},
                          {75, "$ 4.00"}, {90, "$ 4.00"}, {110, "$ 6.00"}, {150, "$ 8.00"}, {250, "$ 12.00"}};
    for (const Case& c : cases) {
        bet(slot::buy + 4) = dollars(c.amount);
        table.cells.buyCommissionDue[4] = "Paid";  // a new buy bet carries a new commission
        setBuyCommission(table, human, slot::buy + 4);
        EXPECT_EQ(table.cells.buyCommissionDue[4], c.commission) << c.amount;
        // The number the table keeps for the human's commission must equal the amount the cell
        // shows.
        EXPECT_EQ(table.humanBuyCommissionDue[4], table.cells.buyCommissionDue[4].amount()) << c.amount;
    }
}

TEST_F(AmountRules, ComputerBuyCommissionIsCutDownToAWholeDollarForTheRoll) {
    struct Case {
        int amount;
        int commission;
    };
    // A computer's commission is cut down: $30 gives 1.50, kept as $1, and $10 gives 0.50, kept as
    // nothing.
    for (const Case c : {Case{10, 0}, Case{20, 1}, Case{30, 1}, Case{40, 2}, Case{50, 2}}) {
        table.seat(5).bets[slot::buy + 1] = dollars(c.amount);
        setBuyCommission(table, 5, slot::buy + 1);
        EXPECT_EQ(table.seat(5).computerBuyCommission[1], dollars(c.commission)) << c.amount;
    }
    // Seat 5 is not the human, so the human's buy commission cell stays empty.
    EXPECT_TRUE(table.cells.buyCommissionDue[1].empty());
}

TEST_F(AmountRules, LayCommissionTextFollowsTheSameRounding) {
    struct Case {
        int win;
        const char* commission;
    };
    for (const Case c : {Case{20, "$ 1.00"}, Case{30, "$ 2.00"}, Case{50, "$ 2.00"}, Case{70, "$ 4.00"},
                         Case{90, "$ 4.00"}, Case{200, "$ 10.00"}}) {
        EXPECT_EQ(commissionText(c.win, rollwellTable().commissionPercent), c.commission) << c.win;
    }
}

// What a commission is taken on comes from the kind's catalogue row: a buy
// bet's stake, a lay bet's win, nothing for a place bet.
TEST(CommissionDue, IsTakenOnWhatTheKindsRowSays) {
    struct Case {
        BetKind kind;
        int stake;
        int win;
        bool human;
        Money due;
    };
    const Case cases[] = {
        {BetKind::buy4, 30, 60, true, Money::dollars(2)},   // 1.50 on the stake, to the even dollar
        {BetKind::buy4, 30, 60, false, Money::dollars(1)},  // a computer's is cut down
        {BetKind::lay4, 60, 30, true, Money::dollars(2)},   // on the win, not the $60 stake
        {BetKind::lay10, 50, 25, true, Money::dollars(1)},
        {BetKind::place6, 30, 35, true, Money{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commissionDue(factsOf(c.kind), Money::dollars(c.stake), Money::dollars(c.win),
                                rollwellTable(), c.human),
                  c.due)
            << factsOf(c.kind).name << (c.human ? " human" : " computer");
    }
}

}  // namespace
}  // namespace rollwell
