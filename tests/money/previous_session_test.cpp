/*
 * Runs the previous-session question through askPreviousSession with a scripted button press. It
 * then checks the dialog text, the spoken line, the purse label and the table's session counts for
 * each answer.
 */
#include "money/previous_session.h"

#include "money_fixture.h"
#include "support/finish_now.h"

namespace rollwell {
namespace {

// Every test starts from a recorded session with a $250 purse, session 7, and 4 won against 2
// lost, so a reset shows as a change in each field.
class PreviousSession : public MoneyTable {
protected:
    PreviousSession() {
        money.purse = dollars(250);
        table.sessionNumber = 7;
        table.sessionsWon = 4;
        table.sessionsLost = 2;
    }
};

TEST_F(PreviousSession, KeepPurseKeepsThePurseAndTheCounts) {
    heard.answerPreviousSession = [&] { pressKeepPurse(money, table); };
    // The flag is raised beforehand so the test can see Keep Purse clear it again.
    money.purseWasReset = true;
    testing::finishNow(askPreviousSession(money, "12/31/2025"));

    EXPECT_EQ(money.previousSession.heading, "Previous Game Session.\n\nKeep Purse or Reset Purse?");
    EXPECT_EQ(money.previousSession.date, "12/31/2025");
    EXPECT_EQ(money.previousSession.purse, "$250");
    EXPECT_EQ(heard.said.back(), "A previous game session is on record.  \\pau=800\\Click a button.");
    EXPECT_EQ(money.purse, dollars(250));
    EXPECT_FALSE(money.purseWasReset);
    EXPECT_EQ(money.previousGameAnswer, PreviousGameAnswer::none);
    EXPECT_EQ(money.labels.purse, "Your Purse $250");
    EXPECT_EQ(table.sessionNumber, 7);
}

TEST_F(PreviousSession, ResetPurseStartsThePurseAndTheCountsOver) {
    heard.answerPreviousSession = [&] { pressResetPurse(money, table); };
    testing::finishNow(askPreviousSession(money, "12/31/2025"));

    EXPECT_EQ(money.purse, Money{});
    EXPECT_TRUE(money.purseWasReset);
    EXPECT_EQ(money.labels.purse, "Your Purse $0");
    EXPECT_EQ(table.sessionNumber, 1);
    EXPECT_EQ(table.sessionsWon, 0);
    EXPECT_EQ(table.sessionsLost, 0);
}

}  // namespace
}  // namespace rollwell
