// The whole game from the keyboard on virtual time: the keys the table
// takes first, the rows the arrows walk, the panels Escape closes, the
// amounts and seats picked by digit, the Tab order, the names a screen reader
// reads, and a game played from the sign-in to a settled roll with keys alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <set>
#include <utility>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "support/given_dice.h"
#include "table/qt/accessible_checks.h"
#include "table/qt/seating.h"
#include "bets/qt/bet_control_names.h"
#include "bets/qt/bet_panel_colours.h"
#include "money/qt/money_control_names.h"
#include "settings/qt/option_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

class KeysAtTheTable : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<TableGame>(GameSetup{.settingsFile = folder.filePath("settings.conf"),
                                                     .dataFolder = folder.filePath("Data"),
                                                     .seed = 9,
                                                     .dice = &dice});
        game->start();
        GameRun::settle();
        // No character files lie beside the test program: the game says so in a
        // box, which holds the main window's keys until the player closes it.
        for (QMessageBox* box : window().findChildren<QMessageBox*>()) box->accept();
        // The keys are the active window's, as on the player's desktop.
        window().activateWindow();
        ASSERT_TRUE(GameRun::until([this] { return QApplication::activeWindow() == &window(); }, 1000));
    }
    void sitDown() {
        testing::signInAndSit(*game, "Keys", 2);
        click(control(tableNames::skipLesson));
    }
    QWidget& window() { return game->window(); }
    // The one in sight when another window holds a control of the same name.
    QWidget& control(const QString& name) {
        for (QWidget* found : window().findChildren<QWidget*>(name))
            if (found->isVisible()) return *found;
        QWidget* any = window().findChild<QWidget*>(name);
        if (any == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *any;
    }
    bool shows(const QString& name) { return control(name).isVisible(); }
    QString text(const QString& name) { return static_cast<TextLabel&>(control(name)).text(); }
    QString focused() {
        QWidget* focus = window().focusWidget();
        return focus == nullptr ? QString() : focus->objectName();
    }
    // A key to the control with the focus, or to the window when none has
    // it, and what it set going, up to the next answer the game waits for.
    void key(int code, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = window().focusWidget() != nullptr ? window().focusWidget() : &window();
        QKeyEvent down(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(to, &down);
        QKeyEvent up(QEvent::KeyRelease, code, modifiers, text);
        QApplication::sendEvent(to, &up);
        GameRun::settle();
    }
    // A key held down: the repeats the keyboard sends while it is down.
    void heldKey(int code, Qt::KeyboardModifiers modifiers) {
        QWidget* to = window().focusWidget() != nullptr ? window().focusWidget() : &window();
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent down(QEvent::KeyPress, code, modifiers, QString(), true);
            QApplication::sendEvent(to, &down);
        }
        GameRun::settle();
    }
    Money onTable() { return game->table().human().moneyOnTable; }
    void digit(int d) { key(Qt::Key_0 + d, QString::number(d)); }
    void placeFieldBet() {
        BetPanelState field;
        field.openFamily = Family::field;
        ASSERT_EQ(placeChosenAmount(game->table(), field, "$ 5.00"), Refusal::none);
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
    std::unique_ptr<TableGame> game;
};

TEST_F(KeysAtTheTable, SpaceAndEnterRollOnlyWhenRollDiceCould) {
    key(Qt::Key_Space);
    EXPECT_EQ(game->table().rollNumber, 0);  // no one is seated yet
    sitDown();
    placeFieldBet();
    window().setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(game->table().rollNumber, 1);
    placeFieldBet();
    key(Qt::Key_Return);
    EXPECT_EQ(game->table().rollNumber, 2);
}

// Shift held or not, the keypad's Enter as the other: each rolls once, and
// the repeats of a key held down roll nothing more.
TEST_F(KeysAtTheTable, EveryRollingKeyRollsOnceHeldOrNot) {
    sitDown();
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier},
                {"Return", Qt::Key_Return, Qt::NoModifier},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        placeFieldBet();
        window().setFocus();
        const int before = game->table().rollNumber;
        key(k.key, QString(), k.modifiers);
        EXPECT_EQ(game->table().rollNumber, before + 1);
        placeFieldBet();
        heldKey(k.key, k.modifiers);
        EXPECT_EQ(game->table().rollNumber, before + 1);
    }
}

// The money manager opened by "Bank Roll" waits for its OK before anything
// else on the table: Enter presses it rather than Roll Dice or the button
// that has the keyboard.
TEST_F(KeysAtTheTable, EnterPressesTheWaitingMoneyManagersOkFirst) {
    sitDown();
    placeFieldBet();
    const QString firstRow = text(gameName(betNames::menuRows, 1));
    click(control(tableNames::bankRoll));
    ASSERT_TRUE(shows(moneyNames::moneyManager));
    ASSERT_TRUE(control(betNames::rollDice).isEnabled());
    control(gameName(betNames::wayButtons, 2)).setFocus();
    key(Qt::Key_Return);
    EXPECT_FALSE(shows(moneyNames::moneyManager));
    EXPECT_EQ(text(gameName(betNames::menuRows, 1)), firstRow);  // the way stayed
    EXPECT_EQ(game->table().rollNumber, 0);
}

// While the dice fly and the roll is called Roll Dice is off and the focus
// has moved on to the way buttons; a player pressing Space again must not
// switch the bets' way or open a panel.
TEST_F(KeysAtTheTable, SpaceDuringARollPressesNoTableControl) {
    sitDown();
    placeFieldBet();
    const QString firstRow = text(gameName(betNames::menuRows, 1));
    control(betNames::rollDice).setEnabled(false);
    game->table().rollInProgress = true;
    for (const QString& name : {gameName(betNames::wayButtons, 2), gameName(betNames::menuRows, 7),
                                gameName(betNames::options)}) {
        SCOPED_TRACE(name.toStdString());
        control(name).setFocus();
        key(Qt::Key_Space);
        EXPECT_EQ(text(gameName(betNames::menuRows, 1)), firstRow);
        EXPECT_FALSE(shows(betNames::fieldPanel));
        EXPECT_FALSE(shows(optionNames::optionsPanel));
    }
    EXPECT_EQ(game->table().rollNumber, 0);
    // Enter still presses the control with the focus.
    control(gameName(betNames::wayButtons, 2)).setFocus();
    key(Qt::Key_Return);
    EXPECT_NE(text(gameName(betNames::menuRows, 1)), firstRow);
    // With no roll under way (a lesson or the money manager holding Roll
    // Dice), Space presses the focused button, as the manual says.
    game->table().rollInProgress = false;
    control(gameName(betNames::wayButtons, 1)).setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(text(gameName(betNames::menuRows, 1)), firstRow);
}

// A tick box of the options that has the keyboard takes Space: it is ticked,
// and the dice stay where they are.
TEST_F(KeysAtTheTable, AFocusedTickBoxKeepsSpace) {
    sitDown();
    placeFieldBet();
    click(control(betNames::options));
    auto& quickRolls = static_cast<QCheckBox&>(control(optionNames::quickRolls));
    const bool wasTicked = quickRolls.isChecked();
    quickRolls.setFocus();
    key(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_NE(quickRolls.isChecked(), wasTicked);
    EXPECT_EQ(game->table().rollNumber, 0);
}

TEST_F(KeysAtTheTable, TheNameBoxKeepsSpaceAndDigits) {
    auto& name = static_cast<QLineEdit&>(control(signInNames::nameBox));
    name.setFocus();
    key(Qt::Key_A, "A");
    key(Qt::Key_Space, " ");
    digit(2);
    EXPECT_EQ(name.text(), "A 2");
    EXPECT_FALSE(shows(moneyNames::moneyManager));
}

TEST_F(KeysAtTheTable, TheArrowsWalkTheMenuRoundAndEnterOpensTheRowWithTheFocus) {
    sitDown();
    window().setFocus();  // no row has the keyboard yet
    struct Step {
        int key;
        int focusedRow;
    };
    for (const Step& step : {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1}, Step{Qt::Key_Up, 7},
                             Step{Qt::Key_Right, 1}, Step{Qt::Key_Left, 7}}) {
        key(step.key);
        EXPECT_EQ(focused(), gameName(betNames::menuRows, step.focusedRow));
    }
    key(Qt::Key_Return);
    EXPECT_TRUE(shows(betNames::fieldPanel));
    // The open panel's rows are walked now, each lit as under the pointer.
    key(Qt::Key_Down);
    EXPECT_TRUE(control(betNames::fieldPanel).isAncestorOf(window().focusWidget())) << focused().toStdString();
    EXPECT_EQ(static_cast<TextLabel&>(control(betNames::fieldCaption)).backgroundColour(), betColour::pointedRow);
}

TEST_F(KeysAtTheTable, EscapeClosesTheOpenPanel) {
    sitDown();
    struct Case {
        QString opener;
        const char* panel;
    };
    for (const Case& c : {Case{gameName(betNames::menuRows, 7), betNames::fieldPanel},
                          Case{betNames::options, optionNames::optionsPanel}}) {
        SCOPED_TRACE(c.panel);
        click(control(c.opener));
        ASSERT_TRUE(shows(c.panel));
        key(Qt::Key_Escape);
        EXPECT_FALSE(shows(c.panel));
    }
    // The options opened over a bet panel close first.
    click(control(gameName(betNames::menuRows, 7)));
    click(control(betNames::options));
    ASSERT_TRUE(shows(betNames::fieldPanel));
    key(Qt::Key_Escape);
    EXPECT_FALSE(shows(optionNames::optionsPanel));
    EXPECT_TRUE(shows(betNames::fieldPanel));
    key(Qt::Key_Escape);
    EXPECT_FALSE(shows(betNames::fieldPanel));
}

TEST_F(KeysAtTheTable, TheDigitsPickTheAmountLabelOfTheirNumber) {
    sitDown();
    click(control(gameName(betNames::menuRows, 7)));
    click(control(betNames::fieldAmount));
    ASSERT_TRUE(shows(betNames::amountPanel));
    for (int d : {3, 1, 5, 2, 4}) {
        SCOPED_TRACE(d);
        digit(d);
        // Label d is d units of $ 2.00, and the field bet is set to it.
        EXPECT_EQ(onTable(), Money::dollars(2 * d)) << text(gameName(betNames::amountLabels, d - 1)).toStdString();
    }
    for (int beyond : {6, 9}) {
        digit(beyond);
        EXPECT_EQ(onTable(), Money::dollars(8));
    }
    // Without the amount panel the digits choose nothing.
    key(Qt::Key_Escape);
    ASSERT_FALSE(shows(betNames::amountPanel));
    digit(1);
    EXPECT_EQ(onTable(), Money::dollars(8));
}

TEST_F(KeysAtTheTable, TabReachesEveryButtonInSight) {
    sitDown();
    std::set<QWidget*> reached;
    QWidget& start = control(betNames::rollDice);
    start.setFocus(Qt::TabFocusReason);
    // Once round the whole Tab order.
    for (int i = 0; i < 2000 && (i == 0 || window().focusWidget() != &start); ++i) {
        reached.insert(window().focusWidget());
        key(Qt::Key_Tab);
    }
    for (QWidget* button : window().findChildren<QWidget*>()) {
        const bool isButton = qobject_cast<Button3D*>(button) || qobject_cast<ShapeButton*>(button);
        if (!isButton || !button->isVisible() || !button->isEnabled() || button->window() != &window()) continue;
        EXPECT_TRUE(reached.count(button)) << button->objectName().toStdString();
    }
}

TEST_F(KeysAtTheTable, TabGoesDownTheLeftColumnFirst) {
    sitDown();
    control(gameName(betNames::wayButtons, 1)).setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 13; ++i) {
        order << focused();
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(
        order,
        (QStringList{gameName(betNames::wayButtons, 1), gameName(betNames::wayButtons, 2),
                     gameName(betNames::menuRows, 1), gameName(betNames::menuRows, 2), gameName(betNames::menuRows, 3),
                     gameName(betNames::menuRows, 4), gameName(betNames::menuRows, 5), gameName(betNames::menuRows, 6),
                     gameName(betNames::menuRows, 7), betNames::rollDice, betNames::options,
                     gameName(tableNames::peripheryButtons, 0), gameName(tableNames::peripheryButtons, 1)}));
}

TEST_F(KeysAtTheTable, EveryControlInSightHasAnAccessibleNameAndDescription) {
    sitDown();
    {
        SCOPED_TRACE("the table");
        testing::expectNamedAndDescribed(window());
    }
    for (int way : {1, 2}) {
        click(control(gameName(betNames::wayButtons, way)));
        for (int row = 1; row <= 7; ++row) {
            SCOPED_TRACE("way " + std::to_string(way) + " row " + std::to_string(row));
            click(control(gameName(betNames::menuRows, row)));
            testing::expectNamedAndDescribed(window());
            key(Qt::Key_Escape);
        }
    }
    click(control(gameName(betNames::wayButtons, 1)));
    click(control(gameName(betNames::menuRows, 7)));
    click(control(betNames::fieldAmount));
    {
        SCOPED_TRACE("the field and the amounts");
        testing::expectNamedAndDescribed(window());
    }
    key(Qt::Key_Escape);
    click(control(betNames::options));
    {
        SCOPED_TRACE("the options");
        testing::expectNamedAndDescribed(window());
    }
    click(control(optionNames::gameLessons));
    {
        SCOPED_TRACE("the lessons");
        testing::expectNamedAndDescribed(window());
    }
    click(control(optionNames::hideLessons));
    key(Qt::Key_Escape);
    click(control(tableNames::bankRoll));
    SCOPED_TRACE("the money manager");
    ASSERT_TRUE(shows(moneyNames::moneyManager));
    testing::expectNamedAndDescribed(window());
}

TEST_F(KeysAtTheTable, AGameIsPlayedFromTheSignInToASettledRollWithKeysAlone) {
    auto& name = static_cast<QLineEdit&>(control(signInNames::nameBox));
    name.setFocus();
    for (QChar c : QStringLiteral("Solo")) key(Qt::Key_A, QString(c));
    key(Qt::Key_Return);
    // The money manager waits inside the seat's choice for its OK.
    auto* enterOnceShown = new QTimer(&window());
    QObject::connect(enterOnceShown, &QTimer::timeout, enterOnceShown, [this, enterOnceShown] {
        if (!shows(moneyNames::moneyManager)) return;
        key(Qt::Key_Return);
        enterOnceShown->deleteLater();
    });
    enterOnceShown->start(0);
    digit(3);
    ASSERT_EQ(game->table().humanSeat, seatOfNumber(3));
    ASSERT_FALSE(shows(moneyNames::moneyManager));

    // The first lesson: a proposition bet, reached by the arrows.
    for (int i = 0; i < 8 && focused() != gameName(betNames::menuRows, 5); ++i) key(Qt::Key_Down);
    ASSERT_EQ(focused(), gameName(betNames::menuRows, 5));
    key(Qt::Key_Return);
    ASSERT_TRUE(shows(betNames::propositionPanel));
    for (int i = 0; i < 40 && focused() != gameName(betNames::propositionAmounts, 0); ++i) key(Qt::Key_Down);
    ASSERT_EQ(focused(), gameName(betNames::propositionAmounts, 0));
    key(Qt::Key_Return);
    ASSERT_TRUE(shows(betNames::amountPanel));
    digit(1);
    EXPECT_EQ(text(gameName(betNames::propositionAmounts, 0)), "$ 2.00");

    key(Qt::Key_Escape);
    window().setFocus();
    dice.give({{3, 4}});
    key(Qt::Key_Space);
    EXPECT_EQ(game->table().rollNumber, 1);
    EXPECT_TRUE(onTable().isZero());  // the proposition is settled and gone
}


// From the sign-in to the game-result window and on into the next game:
// the win goal set on its slider, the lesson skipped, pass line bets placed
// and rolled, the result window's OK pressed, all with keys.
TEST_F(KeysAtTheTable, AWholeGameIsPlayedToItsEndAndTheNextBeginsWithKeysAlone) {
    const auto tabTo = [this](const QString& name) {
        for (int i = 0; i < 300 && focused() != name; ++i) key(Qt::Key_Tab);
        return focused() == name;
    };
    ASSERT_EQ(focused(), signInNames::nameBox);  // typing needs no click first
    for (QChar c : QStringLiteral("Goal")) key(Qt::Key_A, QString(c));
    key(Qt::Key_Return);
    bool goalSet = false;
    auto* setGoal = new QTimer(&window());
    QObject::connect(setGoal, &QTimer::timeout, setGoal, [&, setGoal] {
        if (!shows(moneyNames::moneyManager)) return;
        setGoal->deleteLater();
        goalSet = tabTo(gameName(moneyNames::goalSliders, 0));
        key(Qt::Key_Home);  // 1 %
        for (int i = 0; i < 9; ++i) key(Qt::Key_Right);
        key(Qt::Key_Return);
    });
    setGoal->start(0);
    digit(3);
    ASSERT_TRUE(goalSet);
    ASSERT_EQ(game->table().humanSeat, seatOfNumber(3));
    const Money goal = std::as_const(*game).money().winGoalAmount;
    EXPECT_EQ(goal, Money::dollars(30));  // 10 % of the $300 offered

    ASSERT_TRUE(tabTo(tableNames::skipLesson));
    key(Qt::Key_Return);
    ASSERT_FALSE(shows(tableNames::skipLesson));

    QString resultFocus;
    auto* answer = new QTimer(&window());
    QObject::connect(answer, &QTimer::timeout, answer, [&, answer] {
        QWidget* result = QApplication::activeModalWidget();
        if (result == nullptr || result->objectName() != moneyNames::winGoalWindow || !result->isVisible()) return;
        answer->deleteLater();
        QWidget* focus = result->focusWidget();
        resultFocus = focus == nullptr ? QStringLiteral("none") : focus->objectName();
        if (focus != nullptr) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(focus, &enter);
        }
        if (result->isVisible()) result->close();  // the game goes on so the test can fail
    });
    answer->start(0);
    for (int roll = 0; roll < 10 && resultFocus.isEmpty(); ++roll) {
        if (onTable().isZero()) {
            for (int i = 0; i < 8 && focused() != gameName(betNames::menuRows, 1); ++i) key(Qt::Key_Down);
            key(Qt::Key_Return);
            for (int i = 0; i < 40 && focused() != betNames::passComeAmount; ++i) key(Qt::Key_Down);
            key(Qt::Key_Return);
            digit(5);
            key(Qt::Key_Escape);
            ASSERT_EQ(onTable(), Money::dollars(10));
        }
        window().setFocus();
        dice.give({{3, 4}});
        key(Qt::Key_Space);
    }
    EXPECT_EQ(resultFocus, moneyNames::winGoalOk);
    EXPECT_EQ(text(tableNames::sessions), "Session 2");
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
}

}  // namespace
}  // namespace rollwell
