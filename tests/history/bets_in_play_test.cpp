/*
 * Tests how recordBetsInPlay writes the text of each seat's bets for the roll in table.rollNumber.
 * Travelled line bets come first, then the bet slots in slot order. A seat without bets gets empty
 * text, which historyPage shows as "No bets in play". Recording the same roll twice must not
 * repeat its lines.
 */
#include "history/bets_in_play.h"

#include "engine/bet_slots.h"
#include "history/history_page.h"
#include "money/money_fixture.h"

namespace rollwell {
namespace {

using BetsInPlay = MoneyTable;

TEST_F(BetsInPlay, EveryBetIsALineTravelledLineBetsFirstThenTheSlotsInOrder) {
    table.rollNumber = 1;
    table.seat(human).travelled[travelledDont(3)] = dollars(20);
    table.seat(human).travelled[travelledPass(2)] = dollars(10);
    // A negative travelled amount produces no line, as the expected text shows.
    table.seat(human).travelled[travelledPass(0)] = dollars(-5); // never a bet
    bet(slot::field, 5);
    bet(slot::place, 5);
    table.seat(human).bets[slot::buy + 3] = *parseMoney("37.5");
    bet(slot::lay + 1, 40);
    bet(slot::comeBox, 15, 4);

    recordBetsInPlay(history, table);

    EXPECT_EQ(history.row(1)->betsInPlay[human],
              "Pass\\Come to 6 Bet -- ($10.00)\n"
              "Don't Pass\\Come to 8 Bet -- ($20.00)\n"
              "Place Bet on 4 --- ($5.00)\n"
              "Buy bet on 8 --- ($37.5.00)\n"
              "Field Bet --- ($5.00)\n"
              "Place the N0 5 --- ($40.00)\n");
    // bet's third argument places the $15 come box bet on seat 4 instead of the human.
    EXPECT_EQ(history.row(1)->betsInPlay[4], "Pass\\Come Line Bet --- ($15.00)\n");
    EXPECT_EQ(history.row(1)->betsInPlay[2], "");
    EXPECT_EQ(historyPage(history, 1, 2).betsInPlay, "No bets in play");
}

TEST_F(BetsInPlay, RecordingTheSameRollAgainDoesNotRepeatItsLines) {
    table.rollNumber = 1;
    bet(slot::field, 5);
    recordBetsInPlay(history, table);
    // The second call for the same roll must leave exactly one line.
    recordBetsInPlay(history, table);
    EXPECT_EQ(history.row(1)->betsInPlay[human], "Field Bet --- ($5.00)\n");
}

}  // namespace
}  // namespace rollwell
