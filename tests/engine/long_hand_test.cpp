#include <array>

#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

// A shooter who holds the dice far past the thousand roll-index rows.
class LongHand : public TableTest {
protected:
    static constexpr int longRolls = 1500;
    static constexpr std::array<int, 8> neitherSevenNorSix{4, 5, 9, 10, 2, 3, 11, 12};

    // What a field bet of 5 and a come bet of 10 bring on this total, with
    // `comeBetWaiting` telling whether an earlier come bet sits on it.
    static Money expectedResult(int total, bool comeBetWaiting) {
        Money field = dollars(5);
        if (total == 2 || total == 12) field = dollars(10);
        if (total == 5) field = dollars(-5);
        Money comeBox;
        if (total == 11) comeBox = dollars(10);
        if (total == 2 || total == 3 || total == 12) comeBox = dollars(-10);
        return field + comeBox + (comeBetWaiting ? dollars(10) : Money{});
    }

    void expectRowsEmptied() {
        for (int row = 0; row <= maxRollIndex; ++row) {
            ASSERT_EQ(table.seat(human).rows[row].won, Money{}) << row;
            ASSERT_EQ(table.seat(human).rows[row].lost, Money{}) << row;
        }
    }
};

TEST_F(LongHand, SettlesEveryRollPastTheLastRowAndStillClosesThePoint) {
    placeComeBox(dollars(10));
    rollTotal(6);
    placePlace(3, dollars(6)); // the 8 never comes in this hand

    std::array<bool, 13> comeBetOn{};
    for (int k = 0; k < longRolls; ++k) {
        const int total = neitherSevenNorSix[static_cast<std::size_t>(k) % neitherSevenNorSix.size()];
        bet(slot::field) = dollars(5);
        placeComeBox(dollars(10));

        rollTotal(total);

        const bool waiting = isBoxNumber(total) && comeBetOn[static_cast<std::size_t>(total)];
        ASSERT_EQ(result(), expectedResult(total, waiting)) << "roll " << k + 2 << ", total " << total;
        if (isBoxNumber(total)) comeBetOn[static_cast<std::size_t>(total)] = true;
    }
    EXPECT_EQ(table.rollsSinceLastPoint, longRolls + 1);
    EXPECT_EQ(table.rollsThisPlayer, longRolls + 1);
    EXPECT_EQ(table.cells.statsInfo[0], "1501");
    EXPECT_EQ(table.point, 6);
    EXPECT_EQ(travelled(travelledPass(2)), dollars(10));
    EXPECT_EQ(bet(slot::place + 3), dollars(6));
    expectRowsEmptied();

    placePlace(0, dollars(10));
    bet(slot::field) = dollars(5);
    placeComeBox(dollars(10));
    rollTotal(4);
    EXPECT_EQ(winLine(slot::place), "Place the 4 ---- $18.00 (Bet - $10.00)");
    EXPECT_EQ(winLine(51), "Bet on 4 ---- $10.00 (Bet - $10.00)");
    EXPECT_EQ(result(), dollars(18 + 5 + 10));

    bet(slot::rightOdds + 2) = dollars(10);
    placeComeBox(dollars(10));
    const std::string call = rollTotal(6);
    EXPECT_EQ(call, "Six, \\pau=400\\easy six.\\pau=400\\  It was the point.\\pau=400\\  You won 22 dollars on that roll.");
    EXPECT_EQ(table.point, 0);
    EXPECT_TRUE(table.comeOut);
    EXPECT_EQ(table.rollsSinceLastPoint, 0);
    expectRowsEmptied();

    // Back to ordinary rolls: the come bets on numbers outlive the come-out 7.
    placeComeBox(dollars(10));
    rollTotal(7);
    EXPECT_EQ(result(), dollars(10));
    rollTotal(5);
    EXPECT_EQ(result(), dollars(10));
    EXPECT_EQ(table.point, 5);

    rollTotal(7);
    // Come bets on 4, 6, 9 and 10 and the place bet on 8 go in the sweep.
    EXPECT_EQ(lost(), dollars(46));
    EXPECT_EQ(table.shooterSeat, seatOfNumber(2));
    EXPECT_EQ(table.rollsThisPlayer, 0);
}

TEST_F(LongHand, AComeBetWinningOnElevenPastTheLastRowLeavesNoChipOnANumber) {
    rollTotal(6);
    for (int k = 0; k < maxRollIndex; ++k) rollTotal(11);
    rollTotal(9);
    ASSERT_GT(table.rollsSinceLastPoint, maxRollIndex);

    placeComeBox(dollars(10));
    showChip(slot::comeBox);
    rollTotal(11);

    EXPECT_EQ(winLine(0), "Come Line - $10.00 (Bet - $10.00)");
    EXPECT_EQ(travelled(travelledPass(4)), Money{});
    EXPECT_FALSE(chipShown(slot::rightOdds + 4));
}

// Rows booked past the shooter's last row wait until the sweep reaches them,
// and are counted then, once.
TEST_F(LongHand, ResultsBookedPastTheShootersLastRowCountWhenTheSweepReachesThem) {
    rollTotal(6);
    table.rollsSinceLastPoint = 5;
    bet(slot::field) = dollars(5);
    rollTotal(5);  // booked in row 6, swept to row 2
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.seat(human).rows[6].lost, dollars(5));

    bet(slot::field) = dollars(10);
    rollTotal(9);  // booked in row 7, swept to row 3
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.seat(human).rows[7].won, dollars(10));

    table.rollsThisPlayer = 10;
    rollTotal(4);  // swept to row 11: both rows come in
    EXPECT_EQ(result(), dollars(5));
    expectRowsEmptied();

    rollTotal(4);
    EXPECT_EQ(result(), Money{});
}

}  // namespace
}  // namespace rollwell::engine_tests
