/*
 * Checks the previous-session panel through the shared money-window fixture. A flow that asks
 * about the previous session waits on the panel, and a step queued with whenWaiting reads the
 * panel's texts while it is shown and clicks one answer. The test then checks the purse, the reset
 * flag and the session number that this answer leaves behind. A separate test checks that the
 * purse help button only asks the host for its lesson.
 */
#include <ostream>

#include "money/previous_session.h"
#include "money/qt/money_control_names.h"
#include "money/qt/money_windows_fixture.h"

namespace rollwell::testing {
namespace {

// One answer button, with the purse, the reset flag and the session number that must follow a
// click on it.
struct AnswerCase {
    const char* button;
    Money purse;
    bool purseWasReset;
    int sessionNumber;
};

// Names each instance after its button, so that the two cases can be told apart in reports.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.button; }

class PreviousGameAnswerTest : public MoneyWindowsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PreviousGameAnswerTest, TheAnswerEndsTheWaitAndDecidesThePurse) {
    const AnswerCase& c = GetParam();
    money.purse = Money::dollars(150);
    table->sessionNumber = 4;
    bool shownWhileWaiting = false;
    QString heading, date, purse;
    whenWaiting([&] {
        shownWhileWaiting = previousPanel->isVisible();
        heading = tableText(moneyNames::previousGameHeading);
        date = tableText(moneyNames::previousGameDate);
        purse = tableText(moneyNames::previousGamePurse);
        click(onTable(c.button));
    });
    // The queued step runs only once the flow is waiting on the panel, so the texts are read while
    // it is up. settle then lets the flow finish after the click.
    startFlow(askPreviousSession(money, "3/14/2024"));
    GameRun::settle();
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_EQ(heading, "Previous Game Session.\n\nKeep Purse or Reset Purse?");
    EXPECT_EQ(date, "3/14/2024");
    EXPECT_EQ(purse, "$150");
    EXPECT_FALSE(previousPanel->isVisible());
    EXPECT_EQ(money.purse, c.purse);
    EXPECT_EQ(money.purseWasReset, c.purseWasReset);
    EXPECT_EQ(table->sessionNumber, c.sessionNumber);
    // Whichever button was clicked, the stored answer is back to none once the flow has used it.
    EXPECT_EQ(money.previousGameAnswer, PreviousGameAnswer::none);
    EXPECT_TRUE(heard("sound 7"));
}

// Keep leaves the $150 purse and session 4 as they were. Reset empties the purse, marks it reset
// and starts again at session 1.
INSTANTIATE_TEST_SUITE_P(Answers, PreviousGameAnswerTest,
                         ::testing::Values(AnswerCase{moneyNames::keepPurse, Money::dollars(150), false, 4},
                                           AnswerCase{moneyNames::resetPurse, Money{}, true, 1}));

TEST_F(MoneyWindowsTest, PurseButtonAsksForThePurseLesson) {
    click(onTable(moneyNames::purseHelp));
    EXPECT_EQ(calls, std::vector<std::string>{"purse lesson"});
    EXPECT_EQ(money.previousGameAnswer, PreviousGameAnswer::none);
}

}  // namespace
}  // namespace rollwell::testing
