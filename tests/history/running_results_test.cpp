/*
 * Checks runningResults, which gives one entry per roll for a seat, holding the total so far and a
 * seven-out mark. The fixture's shown helper turns each entry into its plain total, with "
 * seven-out" appended where the mark is set.
 */
#include "history/running_results.h"

#include <gtest/gtest.h>

#include "engine/bet_slots.h"
#include "money/money_fixture.h"

namespace rollwell {
namespace {

class RunningResultsTest : public MoneyTable {
protected:
    std::vector<std::string> shown(int seat) {
        std::vector<std::string> points;
        for (const RunningResult& r : runningResults(history, table.rollNumber, seat))
            points.push_back(r.total.plainText() + (r.sevenOut ? " seven-out" : ""));
        return points;
    }
};

TEST_F(RunningResultsTest, EachRollAddsItsResultAndTheSevenOutsAreMarked) {
    bet(slot::comeBox, 10);
    playRoll(table, 3, 4);  // a natural: +10
    bet(slot::comeBox, 5);
    playRoll(table, 2, 2);  // point 4
    playRoll(table, 5, 6);  // nothing for the line
    playRoll(table, 3, 4);  // seven-out: -5
    EXPECT_EQ(shown(human), (std::vector<std::string>{"10", "10", "10", "5 seven-out"}));
    // Seat 2 bet nothing, so its total stays 0. The seven-out is still marked, because the mark
    // belongs to the roll rather than to the seat's bets.
    EXPECT_EQ(shown(2), (std::vector<std::string>{"0", "0", "0", "0 seven-out"}));
}

TEST_F(RunningResultsTest, NoRollsOrNoSuchSeatGiveNothing) {
    EXPECT_TRUE(shown(human).empty());
    playRoll(table, 3, 4);
    // noSeat and seatCount both fall outside the seats, so they give nothing even after a roll.
    EXPECT_TRUE(shown(noSeat).empty());
    EXPECT_TRUE(shown(seatCount).empty());
}

}  // namespace
}  // namespace rollwell
