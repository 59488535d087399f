// The window's own commands: End, Reset with its question, the yes/no
// answer and its wait, the results and legend buttons, the title, and
// minimising and restoring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QResizeEvent>
#include <QTimer>

#include <optional>

#include "kit/qt/game_clock.h"
#include "table/qt/main_window.h"
#include "table/qt/main_window_fixture.h"
#include "bets/qt/bet_menu_panel.h"
#include "table/qt/panels/periphery_panel.h"
#include "table/qt/panels/yes_no_panel.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "bets/qt/bet_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;
using Calls = std::vector<std::string>;

// The whole line the speech service receives when Reset asks its question mid-game; tests compare
// it as one string, so wording and pause marks must match the window's text exactly.
const std::string resetSpeech =
    "say: This will reset your bankroll to its last setting, \\pau=400\\start the game history over, "
    "\\pau=400\\set your purse to zero, \\pau=400\\ set the game session to 1, \\pau=400\\and reset the dice for "
    "a come out roll.  \\pau=600\\Do you want to do this?";

// Adds a way to answer the yes/no panel from inside the window's wait and keeps what the panel
// showed at that moment.
class WindowCommandsTest : public testing::MainWindowTest {
protected:
    GameClock::VirtualTime virtualTime;

    QWidget& yesNo() { return control(tableNames::yesNo); }

    // Clicks the control as soon as the window waits, noting what the yes/no panel showed then.
    void clickWhenAsked(const QString& name) {
        // A zero-delay timer fires only when the event loop runs, which for Reset happens while
        // the click is still waiting for its answer, so the answer comes from inside that wait.
        QTimer::singleShot(0, &window, [this, name] {
            askedVisible = yesNo().isVisible();
            askedHeight = yesNo().height();
            askedQuestion = control<TextLabel>(tableNames::question).text();
            // True when the "Don't show this warning" box starts above the panel's bottom; at the
            // 63-pixel height of the Reset question the box is cut off and this is false, at 79 it
            // shows.
            warningBoxInSight = control(tableNames::noWarning).geometry().top() < askedHeight;
            click(control(name));
        });
    }

    // These keep their starting values if the timer never fires.
    bool askedVisible = false;
    int askedHeight = 0;
    QString askedQuestion;
    bool warningBoxInSight = true;
};

// After End the window is hidden, and closing it again adds nothing, so the program is shut down
// only once.
TEST_F(WindowCommandsTest, EndClicksAndShutsTheProgramDownOnce) {
    click(control(tableNames::end));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "close program"}));
    EXPECT_FALSE(window.isVisible());
    window.close();
    EXPECT_EQ(services.calls.size(), 2u);
}

TEST_F(WindowCommandsTest, TheCloseBoxShutsTheProgramDownToo) {
    window.close();
    EXPECT_EQ(services.calls, (Calls{"close program"}));
}

class ResetTest : public WindowCommandsTest {
protected:
    void SetUp() override {
        WindowCommandsTest::SetUp();
        window.periphery(1).show();  // "Reset" comes with the first bankroll
    }
    // Reset is the button of periphery panel 1; panel 0 carries History.
    ShapeButton& reset() { return control<ShapeButton>(gameName(tableNames::peripheryButtons, 1)); }
};

TEST_F(ResetTest, BeforeTheFirstRollTheGameIsReady) {
    // With no roll yet Reset asks nothing: it says the game is ready, leaves the button pressed
    // and never shows the panel.
    table->rollNumber = 0;
    ASSERT_TRUE(reset().isVisible());
    click(reset());
    EXPECT_EQ(services.calls, (Calls{"sound 7", "stop dealer", "say: The game is ready."}));
    EXPECT_TRUE(reset().hasPressedLook());
    EXPECT_FALSE(yesNo().isVisible());
}

TEST_F(ResetTest, AnsweredNoChangesNothing) {
    table->rollNumber = 12;
    // Queued before the click, because the click stays in the window's wait until an answer comes.
    clickWhenAsked(tableNames::no);
    click(reset());

    EXPECT_TRUE(askedVisible);
    EXPECT_EQ(askedHeight, 63);
    EXPECT_FALSE(warningBoxInSight);
    EXPECT_EQ(askedQuestion, "This will reset your game parameters, OK?");
    // The answer adds its own sound, the menu's normal colours, a stopped dealer and closed
    // options; No stops there, while Yes also closes the bet panels and resets the game.
    EXPECT_EQ(services.calls, (Calls{"sound 7", "stop dealer", resetSpeech,
                                     // the answer
                                     "sound 7", "bet menu normal colours", "stop dealer", "close options"}));
    // Once the question is over the kept answer is back to none.
    EXPECT_EQ(window.yesNoAnswer(), YesNoAnswer::none);
    EXPECT_FALSE(yesNo().isVisible());
}

TEST_F(ResetTest, AnsweredYesResetsTheGameAndGivesThePanelBackItsHeight) {
    table->rollNumber = 12;
    clickWhenAsked(tableNames::yes);
    click(reset());

    EXPECT_TRUE(askedVisible);
    EXPECT_EQ(services.calls, (Calls{"sound 7", "stop dealer", resetSpeech, "sound 7", "bet menu normal colours", "stop dealer",
                                     "close options", "close bet panels", "reset game"}));
    EXPECT_EQ(window.yesNoAnswer(), YesNoAnswer::none);
    EXPECT_FALSE(yesNo().isVisible());
    // The panel regains its 79-pixel height after the 63-pixel Reset question.
    EXPECT_EQ(yesNo().height(), 79);
}

TEST_F(ResetTest, TheButtonTurnsWhiteUnderThePointerAndPinkAgainOverTheTable) {
    PeripheryPanel& history = window.periphery(0);
    PeripheryPanel& resetPanel = window.periphery(1);
    testing::pointerEnters(reset());
    EXPECT_TRUE(resetPanel.isHighlighted());
    EXPECT_EQ(reset().fillColour(), QColor(255, 255, 255));

    reset().setPressedLook(true);
    testing::pointerEnters(control(tableNames::moneyDisplay));  // the money display: pink, still pressed
    EXPECT_EQ(reset().fillColour(), QColor(255, 192, 192));
    EXPECT_TRUE(reset().hasPressedLook());

    // Leaving the button whichever way brings it back to rest, so it never stays pressed.
    testing::pointerEnters(reset());
    testing::pointerLeaves(reset());
    EXPECT_FALSE(reset().hasPressedLook());
    EXPECT_EQ(reset().fillColour(), QColor(255, 192, 192));
    reset().setPressedLook(true);

    testing::pointerEnters(reset());
    testing::movePointer(*window.centralWidget());  // the bare table: pink and raised
    EXPECT_FALSE(resetPanel.isHighlighted());
    EXPECT_FALSE(history.isHighlighted());
    EXPECT_FALSE(reset().hasPressedLook());
}

TEST_F(ResetTest, LettingGoOfTheButtonRaisesIt) {
    reset().setPressedLook(true);
    // Releasing over the button's middle clears the pressed look, as leaving it does.
    testing::release(reset(), testing::middleOf(reset()));
    EXPECT_FALSE(reset().hasPressedLook());
}

class YesNoTest : public WindowCommandsTest {
protected:
    // A flow that waits for the answer, as the roll does.
    static Task<> awaitAnswer(MainWindow& window, std::optional<YesNoAnswer>& answer) {
        answer = co_await window.yesNoAnswered();
    }
};

TEST_F(YesNoTest, TheWaitEndsWithTheAnswer) {
    window.askYesNo("No bets, roll the dice anyway?", 79);
    ASSERT_TRUE(yesNo().isVisible());
    EXPECT_EQ(window.yesNoAnswer(), YesNoAnswer::none);
    std::optional<YesNoAnswer> answer;
    // The flow suspends at the await; settling with no answer leaves it waiting.
    startFlow(awaitAnswer(window, answer));
    GameRun::settle();
    EXPECT_FALSE(answer.has_value());
    // The click is queued on a zero timer, so it takes the next settle to run it and resume the
    // flow.
    clickWhenAsked(tableNames::yes);
    GameRun::settle();
    EXPECT_EQ(answer, YesNoAnswer::yes);
    EXPECT_EQ(askedHeight, 79);
    EXPECT_TRUE(warningBoxInSight);
    EXPECT_FALSE(yesNo().isVisible());
}

TEST_F(YesNoTest, AnAnswerAlreadyGivenIsTakenAtOnce) {
    // Answered before anyone waits: the kept answer completes the await without suspending, so
    // startFlow alone fills it.
    window.askYesNo("No bets, roll the dice anyway?", 79);
    click(control(tableNames::no));
    std::optional<YesNoAnswer> answer;
    startFlow(awaitAnswer(window, answer));
    EXPECT_EQ(answer, YesNoAnswer::no);
}

struct Answer {
    const char* button;
    YesNoAnswer answer;
    // Whether the roll stays in progress after this answer.
    bool rollGoesOn;
};

TEST_F(YesNoTest, AnAnswerClicksCalmsTheTableAndIsKept) {
    const Answer answers[] = {{tableNames::yes, YesNoAnswer::yes, true}, {tableNames::no, YesNoAnswer::no, false}};
    for (const Answer& answer : answers) {
        services.calls.clear();
        // Set again on each pass so the No pass starts from a roll in progress too.
        table->rollInProgress = true;
        window.askYesNo("No bets, roll the dice anyway?", 79);
        click(control(answer.button));

        EXPECT_EQ(window.yesNoAnswer(), answer.answer);
        EXPECT_EQ(services.calls, (Calls{"sound 7", "bet menu normal colours", "stop dealer", "close options"}));
        EXPECT_FALSE(yesNo().isVisible());
        EXPECT_EQ(table->rollInProgress, answer.rollGoesOn) << answer.button;
    }
}

TEST_F(YesNoTest, TheNoWarningBoxIsPassedOn) {
    window.askYesNo("No bets, roll the dice anyway?", 79);
    auto& box = control<QCheckBox>(tableNames::noWarning);
    ASSERT_TRUE(box.isVisible());
    // Each click toggles the box, and each change is passed on at once: on, then off.
    box.click();
    box.click();
    EXPECT_EQ(services.calls, (Calls{"no bet warning on", "no bet warning off"}));
}

TEST_F(WindowCommandsTest, TheResultsCloseBackToTheTableSign) {
    window.showResults(*table);
    click(control(tableNames::hideResults));
    EXPECT_EQ(services.calls, (Calls{"sound 7"}));
    EXPECT_FALSE(control(tableNames::results).isVisible());
    EXPECT_TRUE(window.smallTableSign().isVisible());
}

TEST_F(WindowCommandsTest, TheLegendsXTurnsTheOptionOff) {
    click(control(tableNames::legendOff));
    EXPECT_EQ(services.calls, (Calls{"legend option off"}));
    EXPECT_FALSE(control(tableNames::legend).isVisible());
}

TEST_F(WindowCommandsTest, TheLegendsSHidesItAndClearsTheOptionsBox) {
    click(control(tableNames::hideLegend));
    EXPECT_EQ(services.calls, (Calls{"legend option off", "sound 7"}));
    EXPECT_FALSE(control(tableNames::legend).isVisible());
}

TEST_F(WindowCommandsTest, AClickOnTheTitleTakesItAwayAndBringsThePuckForward) {
    PictureHolder puckOn(tableNames::puckOn, window.centralWidget());
    puckOn.show();
    control(betNames::menu).raise();
    ASSERT_TRUE(control(gameName(tableNames::gameTitles, 0)).isVisible());

    click(control(gameName(tableNames::gameTitles, 0)));

    for (const QString& name : {gameName(tableNames::gameTitles, 0), gameName(tableNames::gameTitles, 1),
                                gameName(tableNames::diceTray)})
        EXPECT_FALSE(control(name).isVisible()) << name.toStdString();
    // raise() moves a widget to the end of its parent's children, so being last means the puck is
    // now on top of the menu.
    EXPECT_EQ(window.centralWidget()->children().last(), &puckOn);
}

class SizeEventsTest : public WindowCommandsTest {
protected:
    void minimise() { window.setWindowState(Qt::WindowMinimized); }
    void restore() { window.setWindowState(Qt::WindowNoState); }
};

// The window is shown: the start-up's events are behind it, and every
// minimise and restore reaches the services.
TEST_F(SizeEventsTest, EveryMinimiseAndRestoreReachesTheServices) {
    Calls expected;
    // Nine alternating changes starting with minimise give five "minimised" and four "restored",
    // each reaching the services in order.
    for (int i = 0; i < 9; ++i) {
        i % 2 == 0 ? minimise() : restore();
        expected.push_back(i % 2 == 0 ? "minimised" : "restored");
    }
    EXPECT_EQ(services.calls, expected);
}

TEST_F(SizeEventsTest, RestoringPutsTheQuestionBackByTheDealer) {
    window.setDealerHome(QPoint(520, 390));
    yesNo().move(10, 10);
    minimise();
    restore();
    // Dealer (520, 390) plus the panel's offset (196, -74) gives (716, 316), undoing the move made
    // before minimising.
    EXPECT_EQ(yesNo().pos(), QPoint(716, 316));
}

// A fresh window, attached but never shown: the first three resize events are swallowed, and the
// fourth already counts as a restore.
TEST(SizeEventsAtStartUp, TheFirstThreeAreIgnored) {
    testing::FakeTableServices services;
    MainWindow window;
    auto table = std::make_unique<TableState>();
    window.attach(services.partsFor(*table));
    const auto sizeEvent = [&window] {
        QResizeEvent resized(window.size(), window.size());
        QApplication::sendEvent(&window, &resized);
    };
    for (int i = 0; i < 3; ++i) sizeEvent();
    EXPECT_TRUE(services.calls.empty());
    sizeEvent();
    EXPECT_EQ(services.calls, (Calls{"restored"}));
}

}  // namespace
}  // namespace rollwell
