/*
 * Checks the three ways a game restarts. The result window's OK counts the session, moves to the
 * next room and keeps the roll history; a new game started outside the window asks for the
 * bankroll and starts the history over; the reset also zeroes the purse and the session counts.
 * The NewGame fixture plays two rolls to leave bets, a point and a loss pile on the table, and one
 * check of a cleared table serves all three.
 */
#include "money/new_game.h"

#include <algorithm>

#include "engine/bet_slots.h"
#include "money/money_status.h"
#include "money_fixture.h"
#include "support/finish_now.h"

namespace rollwell {
namespace {

class NewGame : public MoneyTable {
protected:
    // A game of two rolls: a point of 6 set on the pass line, a come bet and
    // a place bet; then a buy bet whose commission is not yet charged.
    void playSomeRolls() {
        confirmBankroll("1000");
        setGoals(50, 75);
        money.purse = dollars(40);
        bet(slot::comeBox, 10);
        roll(2, 4);
        bet(slot::comeBox, 5);
        bet(slot::place + 3, 12);
        // The craps 3 loses the $5 come bet, taking the purse from $40 to $35, while the $12 place
        // bet on 8 stays up.
        roll(1, 2);
        bet(slot::buy, 20);
        // The buy bet's amount and commission cells are filled by hand, so a cleared table must
        // empty the commission cell.
        table.cells.buyBetAmount[0] = "$ 20.00";
        table.cells.buyCommissionDue[0] = "$ 1.00";
        ASSERT_EQ(table.rollNumber, 2);
        ASSERT_EQ(table.point, 6);
    }
    void expectTableCleared() {
        EXPECT_EQ(table.point, 0);
        EXPECT_TRUE(table.comeOut);
        EXPECT_FALSE(table.layout.puck.on);
        EXPECT_EQ(table.rollsSinceLastPoint, 0);
        EXPECT_EQ(table.rollsThisPlayer, 0);
        for (int s = 0; s < slotCount; ++s) EXPECT_EQ(table.seat(human).bets[s], Money{}) << "slot " << s;
        EXPECT_EQ(table.seat(human).travelled[travelledPass(2)], Money{});
        EXPECT_EQ(table.seat(human).overallResult, Money{});
        EXPECT_EQ(table.cells.buyCommissionDue[0], "");
        EXPECT_EQ(table.cells.statsInfo[3], "");
        EXPECT_EQ(table.cells.statsInfo[4], "$1000");
        EXPECT_EQ(money.labels.gameResult, "");
        EXPECT_EQ(money.labels.winGoalColour, labelColour::green);
        EXPECT_EQ(money.labels.lossLimitColour, labelColour::green);
        EXPECT_EQ(heard.said.back(), "Place your bets, \\pau=500\\ then click the Roll Dice button.");
    }
};

TEST_F(NewGame, TheResultWindowsOkCountsTheSessionAndPlaysOnAtTheNextRoomKeepingTheHistory) {
    playSomeRolls();
    // The overall result is set straight to the $750 limit to reach a lost verdict without playing
    // it.
    table.seat(human).overallResult = dollars(-750);
    showMoneyStatus(money, table);
    ASSERT_EQ(checkMoneyManager(money, table), GameVerdict::lost);

    ASSERT_TRUE(pressGameResultOk(game, rooms));

    EXPECT_EQ(table.sessionNumber, 2);
    EXPECT_EQ(table.sessionsLost, 1);
    EXPECT_EQ(money.labels.session, "Session 2");
    EXPECT_EQ(money.labels.lost, "Lost 1");
    EXPECT_EQ(rooms.current, "Blue Night 1.jpg"); // the first position of the rotation
    EXPECT_EQ(heard.bankrollWaits, 0);
    EXPECT_FALSE(money.resultWindowLoaded);
    EXPECT_EQ(table.seat(human).bankroll, dollars(1000));
    EXPECT_EQ(money.purse, dollars(35)); // 40 less the come bet lost on the 3
    expectTableCleared();
    // The roll count carries on and keepHistory is off again once the OK is done; row 1 still
    // holds the come-out 6.
    EXPECT_EQ(table.rollNumber, 2);
    EXPECT_FALSE(table.keepHistory);
    EXPECT_EQ(history.row(1)->dice.die1 + history.row(1)->dice.die2, 6);

    // The next roll is the history's third, and no commission is left to charge.
    bet(slot::comeBox, 10);
    // A come-out 7 wins exactly the $10 come box bet, so no buy commission is taken from it.
    roll(3, 4);
    EXPECT_EQ(table.rollNumber, 3);
    EXPECT_EQ(table.seat(human).rollResult, dollars(10));
}

TEST_F(NewGame, ANewGameOutsideTheResultWindowStartsTheHistoryOver) {
    playSomeRolls();
    // The bankroll wait is answered by confirming whatever the chooser shows, and finishNow runs
    // the coroutine to its end.
    heard.answerBankrollWait = [&] { pressBankrollOk(money, table, money.labels.chooserText); };
    testing::finishNow(startNewGame(game));
    EXPECT_EQ(heard.bankrollWaits, 1);
    EXPECT_TRUE(money.bankrollConfirmed);
    EXPECT_EQ(table.rollNumber, 0);
    EXPECT_EQ(history.row(1)->betsInPlay[human], "");
    EXPECT_EQ(history.row(2)->rollResult[human], Money{});
    expectTableCleared();
}

// Without a game result the OK is refused: no session is counted and the room stays where it
// started.
TEST_F(NewGame, AnOkWithoutAGameResultDoesNothing) {
    confirmBankroll("1000");
    EXPECT_FALSE(pressGameResultOk(game, rooms));
    EXPECT_EQ(table.sessionNumber, 1);
    EXPECT_EQ(rooms.current, "Green Apple 0.jpg");
}

TEST_F(NewGame, TheResetStartsThePurseTheCountsAndTheHistoryOverAndAsksForTheBankrollAgain) {
    playSomeRolls();
    table.sessionNumber = 4;
    table.sessionsWon = 2;
    table.sessionsLost = 1;
    std::string offered;
    // The answer records what the chooser offered before confirming $500, showing the reset put
    // $1000 back in the chooser before asking.
    heard.answerBankrollWait = [&] {
        offered = money.labels.chooserText;
        pressBankrollOk(money, table, "$ 500");
    };

    testing::finishNow(resetMoneyEffects(game));

    EXPECT_EQ(heard.bankrollWaits, 1);
    EXPECT_EQ(offered, "$ 1000, Click for choices >");
    EXPECT_NE(std::find(heard.said.begin(), heard.said.end(),
                        "Your bankroll has been reset to  1000 dollars.  \\pau=600\\Select a different value if desired."),
              heard.said.end());
    EXPECT_EQ(table.seat(human).bankroll, dollars(500));
    EXPECT_EQ(table.seat(human).sessionBankroll, dollars(500));
    EXPECT_EQ(money.purse, Money{});
    EXPECT_TRUE(money.purseWasReset);
    EXPECT_EQ(money.labels.purse, "Your Purse $0");
    EXPECT_EQ(table.rollNumber, 0);
    EXPECT_EQ(history.row(1)->dice.die1, 0);
    EXPECT_EQ(table.sessionNumber, 1);
    EXPECT_EQ(table.sessionsWon, 0);
    EXPECT_EQ(table.sessionsLost, 0);
    EXPECT_EQ(money.labels.session, "Session 1");
    EXPECT_EQ(rooms.current, "Green Apple 0.jpg");
}

TEST_F(NewGame, TheResetTakesTheWinAndLossPilesOfEarlierRollsOffTheTable) {
    playSomeRolls();  // the craps three lost the come bet: a loss pile shows
    // Markers 1 to 12 are searched in both the primary and alternate rows for any still shown.
    const auto anyMarkerShown = [this] {
        for (int i = 1; i <= 12; ++i)
            if (table.layout.primaryMarker(i).shown || table.layout.alternateMarker(i).shown) return true;
        return false;
    };
    ASSERT_TRUE(anyMarkerShown());
    heard.answerBankrollWait = [&] { pressBankrollOk(money, table, "$ 500"); };
    testing::finishNow(resetMoneyEffects(game));
    EXPECT_FALSE(anyMarkerShown());
}

// With the bankroll wait left unanswered, the $3000 that was picked but never confirmed gives way
// to the game's $1000, and the bankroll stays unconfirmed.
TEST_F(NewGame, AResetThatIsNotAnsweredPlaysOnWithTheGamesBankroll) {
    playSomeRolls();
    table.seat(human).bankroll = dollars(3000); // picked, never confirmed
    testing::finishNow(resetMoneyEffects(game));
    EXPECT_EQ(table.seat(human).bankroll, dollars(1000));
    EXPECT_FALSE(money.bankrollConfirmed);
    expectTableCleared();
}

}  // namespace
}  // namespace rollwell
