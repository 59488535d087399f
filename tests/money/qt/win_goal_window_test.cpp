/*
 * Drives the end-of-game window over a table that has a bankroll of 1000 and goals of 50 % and 75
 * %. endGame sets the game's result, opens the window through showGameResult, runs the test's
 * checks inside the open window and then presses OK if the window is still open. The tests check
 * the captions and amounts shown for a win and a loss, the window's place, size and flags, and how
 * it grows when money is on the table. They also check what OK or closing counts and starts, and
 * the bankroll sub-panel whose choice and slider feed the next game. A lookalike window with
 * placeholder texts is checked to do nothing when clicked.
 */
#include <QScreen>
#include <ostream>

#include "money/game_result.h"
#include "money/goal_amounts.h"
#include "money/qt/bankroll_controls.h"
#include "money/qt/money_windows_fixture.h"
#include "money/qt/win_goal_lookalike.h"
#include "money/qt/money_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell::testing {
namespace {

// A game played with a bankroll of 1000, a win goal of 50 % and a loss limit of 75 %.
class WinGoalTest : public MoneyWindowsTest {
protected:
    // The bankroll is confirmed before the sliders move, so that the goal amounts come from 1000:
    // 50 % gives the $500 win goal and 75 % the $750 loss limit.
    void SetUp() override {
        MoneyWindowsTest::SetUp();
        confirmBankroll("$ 1000");
        moveGoalSlider(money, *table, Goal::win, 50);
        moveGoalSlider(money, *table, Goal::loss, 75);
        money.purse = Money::dollars(340);
        table->cells.statsInfo[3] = "$0";
        // Drops what setup produced, so each test sees only the calls that follow the game end.
        calls.clear();
    }

    // The game ends with this result; `whileOpen` runs in the open window,
    // which the test's OK then closes unless `whileOpen` closed it.
    void endGame(std::int64_t result, const std::function<void()>& whileOpen) {
        // The sign of the result picks the branch: only a positive result is passed to
        // showGameResult as a win.
        money.gameResult = Money::dollars(result);
        showGameResult(money, *table, result > 0);
        whileOpen();
        // If whileOpen closed the window itself, there is nothing left to press. Otherwise OK ends
        // the game as the player would.
        if (resultWindow->isVisible()) click(inResult(moneyNames::winGoalOk));
    }
    QString resultText(const QString& name) { return textOf(*resultWindow, name); }
};

// A game result with every text the window shows or speaks for it.
struct ResultCase {
    std::int64_t result;
    const char* caption;
    const char* progress;
    const char* amountCaption;
    const char* amount;
    const char* spoken;
};

// Instances are named by their result amount.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.result; }

class ResultTextTest : public WinGoalTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTextTest, WindowShowsTheGamesOutcome) {
    const ResultCase& c = GetParam();
    QString caption, progress, amountCaption, moveNotice;
    // The five value labels read, in order, the purse, the win goal, the bankroll, the loss limit
    // and the game's amount, as the expected array below shows.
    std::array<QString, 5> columns;
    bool noticeShown = false;
    // Every read happens inside the open window, before endGame's OK closes it.
    endGame(c.result, [&] {
        caption = resultWindow->windowTitle();
        progress = resultText(moneyNames::progress);
        amountCaption = resultWindow->amountCaption().text();
        moveNotice = resultText(moneyNames::moveNotice);
        noticeShown = inResult(moneyNames::moveNotice).isVisible();
        for (int i = 0; i < 5; ++i) columns[i] = resultText(gameName(moneyNames::winGoalValues, i));
    });
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(progress, c.progress);
    EXPECT_EQ(amountCaption, c.amountCaption);
    EXPECT_EQ(columns, (std::array<QString, 5>{"$340", "$500", "$1000", "$750", c.amount}));
    EXPECT_EQ(moveNotice, "A new craps game will start at a new craps table.");
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(heard(std::string("say: ") + c.spoken));
}

// A win of 520 and a loss of 750. The loss shows its amount as a negative dollar figure, "$-750".
INSTANTIATE_TEST_SUITE_P(
    WonAndLost, ResultTextTest,
    ::testing::Values(
        ResultCase{520, "Congratulations, you are a winner",
                   "Congratulations, your win goal has been acheived.  Your winnings have been added to your Purse.",
                   "Amount Won", "$520", "Congratulations! \\pau=800\\You made your goal."},
        ResultCase{-750, "Sorry, better luck next time",
                   "The loss limit has been met.  Your losses have been subracted from your purse.", "Amount Lost",
                   "$-750", "Your loss limit has been met."}));

// The window's position is taken relative to its screen's top-left corner. Centred across 1024, a
// width of 381 gives (1024 - 381) / 2 = 321.5, which rounds down to 321, with 0 from the top.
TEST_F(WinGoalTest, WindowStandsAboveEverythingAtTheTopCentredAcross1024) {
    QPoint place;
    QSize size;
    bool modal = false;
    endGame(520, [&] {
        place = resultWindow->pos() - resultWindow->screen()->geometry().topLeft();
        size = resultWindow->size();
        modal = resultWindow->isModal();
    });
    EXPECT_EQ(place, QPoint(321, 0));
    EXPECT_EQ(size, QSize(381, 158));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(resultWindow->isWindow());
    EXPECT_TRUE(resultWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Both cases run on one fixture, so the second game end reopens the window the first one closed.
// The height goes from 158 with no money on the table to 213 with $25 there, 55 more. The
// additional-bets notice text is the same in both cases.
TEST_F(WinGoalTest, WindowGrowsBy55WhenMoneyIsOnTheTable) {
    const std::pair<int, int> cases[] = {{0, 158}, {25, 213}};
    for (const auto& [onTable, height] : cases) {
        table->human().moneyOnTable = Money::dollars(onTable);
        int shownHeight = 0;
        QString extra;
        endGame(520, [&] {
            shownHeight = resultWindow->height();
            extra = resultText(moneyNames::extra);
        });
        EXPECT_EQ(shownHeight, height) << onTable;
        EXPECT_EQ(extra, "The additional bets you have on the table will NOT be played.  The bet amount in these bets "
                         "will be returned to you but will not be reflected in your purse or bank roll.");
    }
}

// Opens the window without endGame so that the state before OK can be seen. Nothing is counted and
// the session stays at 1 until the click. The click then counts one won game, moves to session 2
// and moves the room to the next one in the fixture's list.
TEST_F(WinGoalTest, TheWindowStaysUntilOkCountsTheGameAndStartsTheNext) {
    int counted = 0;
    QObject::connect(resultWindow, &WinGoalWindow::gameCounted, [&counted] { ++counted; });
    money.gameResult = Money::dollars(520);
    showGameResult(money, *table, true);
    GameRun::settle();
    EXPECT_TRUE(resultWindow->isVisible());
    EXPECT_EQ(table->sessionNumber, 1);
    EXPECT_EQ(counted, 0);
    click(inResult(moneyNames::winGoalOk));
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(resultWindow->isVisible());
    EXPECT_EQ(table->sessionNumber, 2);
    EXPECT_EQ(table->sessionsWon, 1);
    EXPECT_FALSE(money.resultWindowLoaded);
    EXPECT_EQ(rooms.current, "Green Apple.jpg");
    // No bankroll is asked for after a game end: the same bankroll plays on.
    EXPECT_EQ(calls, (std::vector<std::string>{"say: Congratulations! \\pau=800\\You made your goal.", "result closed",
                                               "room Green Apple.jpg", "table cleared", "new game ready",
                                               "say: Place your bets, \\pau=500\\ then click the Roll Dice button.",
                                               "money changed"}));
}

// Closing the window through its own close path must count the loss and advance the session just
// as OK does.
TEST_F(WinGoalTest, ClosingTheWindowCountsLikeItsOk) {
    endGame(-750, [&] { resultWindow->close(); });
    EXPECT_FALSE(resultWindow->isVisible());
    EXPECT_EQ(table->sessionNumber, 2);
    EXPECT_EQ(table->sessionsLost, 1);
    EXPECT_FALSE(money.resultWindowLoaded);
}

// The sub-panel starts hidden. Change BankRoll shows it at (104, 2) inside the window, and the
// hide control hides it again, all while the window stays open.
TEST_F(WinGoalTest, ChangeBankRollOpensTheSubPanelAndXClosesIt) {
    bool hiddenFirst = false, shown = false, hiddenAgain = false;
    QPoint place;
    endGame(520, [&] {
        QWidget& panel = resultWindow->bankrollPanel();
        hiddenFirst = !panel.isVisible();
        click(inResult(moneyNames::changeBankroll));
        shown = panel.isVisible();
        place = panel.pos();
        click(inResult(moneyNames::hideBankroll));
        hiddenAgain = !panel.isVisible();
    });
    EXPECT_TRUE(hiddenFirst);
    EXPECT_TRUE(shown);
    EXPECT_EQ(place, QPoint(104, 2));
    EXPECT_TRUE(hiddenAgain);
}

// The sub-panel starts from the game's own choice and goals: 50 % and 75 % of 1000 give $500 and
// $750. The chooser's text has two spaces after the dollar sign.
TEST_F(WinGoalTest, SubPanelShowsTheGamesChoiceAndGoals) {
    QString chooserText, win, loss;
    endGame(520, [&] {
        chooserText = resultWindow->controls().chooser().currentText();
        win = resultText(gameName(moneyNames::goalAmounts, 1));
        loss = resultText(gameName(moneyNames::goalAmounts, 3));
    });
    EXPECT_EQ(chooserText, "$  1000");
    EXPECT_EQ(win, "$500");
    EXPECT_EQ(loss, "$750");
}

// Picking entry 6, which the test expects to be $2000, makes that the bankroll. The window's goals
// follow at the same percentages: 50 % gives $1000 and 75 % gives $1500. Both the session bankroll
// and the current bankroll take the choice.
TEST_F(WinGoalTest, SubPanelChoiceBecomesTheNextGamesBankroll) {
    QString bankroll, win, loss;
    endGame(520, [&] {
        click(inResult(moneyNames::changeBankroll));
        pickEntry(resultWindow->controls().chooser(), 6);
        bankroll = resultText(gameName(moneyNames::winGoalValues, 2));
        win = resultText(gameName(moneyNames::winGoalValues, 1));
        loss = resultText(gameName(moneyNames::winGoalValues, 3));
    });
    EXPECT_EQ(bankroll, "$2000");
    EXPECT_EQ(win, "$1000");
    EXPECT_EQ(loss, "$1500");
    EXPECT_EQ(table->human().sessionBankroll, Money::dollars(2000));
    EXPECT_EQ(table->human().bankroll, Money::dollars(2000));
}

// Setting the win slider to 20 updates the percent label, the window's win-goal value and the
// money manager's win-goal amount together: 20 % of 1000 is $200.
TEST_F(WinGoalTest, SubPanelSliderMovesTheWindowsGoal) {
    QString percent, win;
    endGame(520, [&] {
        resultWindow->controls().slider(Goal::win).setValue(20);
        percent = resultText(gameName(moneyNames::goalAmounts, 0));
        win = resultText(gameName(moneyNames::winGoalValues, 1));
    });
    EXPECT_EQ(percent, "20%");
    EXPECT_EQ(win, "$200");
    EXPECT_EQ(money.winGoalAmount, Money::dollars(200));
}

// The lookalike is built directly on the surface rather than through the fixture's parts. It has
// the 381 by 213 size of the window with money on the table, it is not modal, and every amount
// shows as a placeholder.
TEST_F(MoneyWindowsTest, LookalikeShowsPlaceholdersAndDoesNothing) {
    WinGoalLookalike lookalike(&surface);
    lookalike.showAtTop();
    EXPECT_EQ(lookalike.objectName(), moneyNames::winGoalLookalike);
    EXPECT_EQ(lookalike.windowTitle(), "Congratulations, you are a winner");
    EXPECT_EQ(textOf(lookalike, moneyNames::progress),
              "Congratulations, your win goal has been acheived.  Your winnings have been added to your Purse.");
    EXPECT_EQ(textOf(lookalike, moneyNames::moveNotice), "A new craps game will start at a new craps table.");
    EXPECT_EQ(textOf(lookalike, moneyNames::extra),
              "Any additional bets you have on the table will NOT be played.  The bet amount in these bets will be "
              "returned to you but will not be reflected in your purse or bank roll.");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(textOf(lookalike, gameName(moneyNames::winGoalValues, i)), "$xxx") << i;
    EXPECT_EQ(lookalike.size(), QSize(381, 213));
    EXPECT_FALSE(lookalike.isModal());
    EXPECT_TRUE(lookalike.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Clicking its OK and Change BankRoll neither hides the lookalike nor reaches the host, so the
    // list of calls stays empty.
    for (const char* button : {moneyNames::winGoalOk, moneyNames::changeBankroll}) click(control(lookalike, button));
    EXPECT_TRUE(lookalike.isVisible());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace rollwell::testing
