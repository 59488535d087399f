// The roll history reached through the game's "History" button, on the
// virtual clock: the dealer's answers, the window over the rolls played, the
// history's notices near its capacity and a history kept across a game end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "history/qt/history_window.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "support/given_dice.h"
#include "table/qt/accessible_checks.h"
#include "table/qt/characters_at_table.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "history/qt/history_control_names.h"
#include "money/qt/money_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

// The game-time limit, in milliseconds, for the dealer to step away or come back.
constexpr int speechLimit = 60'000;

class HistoryInTheGame : public ::testing::Test {
protected:
    // The game starts, then settles, then the characters walk in, and finally "Tester" signs in at
    // seat 1.
    HistoryInTheGame()
        : game({.settingsFile = folder.filePath("settings.conf"),
                .dataFolder = folder.filePath("Data"),
                .seed = 7,
                .dice = &dice}) {
        game.start();
        GameRun::settle();
        testing::bringCharactersIn(game);
        testing::signInAndSit(game, "Tester", 1);
    }

    ShapeButton& historyButton() {
        // The History button is the first of the periphery buttons.
        return *game.window().findChild<ShapeButton*>(gameName(tableNames::peripheryButtons, 0));
    }
    HistoryWindow& historyWindow() { return *game.window().findChild<HistoryWindow*>(historyNames::historyWindow); }
    CharacterActor& dealer() { return dealerWords.dealer(); }
    // Checks the texts DealerWords collected on its zero-interval timer while the game ran.
    bool dealerSaidInFull(const QString& words) const { return dealerWords.saidInFull(words); }

    // A pass line bet of `dollars`, then Roll Dice with these dice.
    void rollWithPassLine(int dollars, ThrownDice thrown) {
        // An open pass/come family with the amount text, for example "$ 10.00" for 10 dollars,
        // places a pass line bet. Any refusal ends the test.
        BetPanelState panel;
        panel.openFamily = Family::passCome;
        ASSERT_EQ(placeChosenAmount(game.table(), panel, "$ " + std::to_string(dollars) + ".00"), Refusal::none);
        dice.give({thrown});
        click(*game.window().findChild<QWidget*>(betNames::rollDice));
        // Fails if the click's roll left any given throw unused.
        ASSERT_TRUE(dice.allThrown());
    }

    // Presses "History"; `whileOpen` runs once the window shows, then OK closes it.
    void pressHistory(const std::function<void()>& whileOpen) {
        // The timer ticks inside whatever event loop the click runs. It deletes itself at the
        // first tick the window is shown, so whileOpen runs once, and it presses OK only if
        // whileOpen left the window open.
        auto* waiter = new QTimer(&game.window());
        QObject::connect(waiter, &QTimer::timeout, waiter, [this, waiter, whileOpen] {
            if (!historyWindow().isVisible()) return;
            waiter->deleteLater();
            whileOpen();
            if (historyWindow().isVisible()) click(*historyWindow().findChild<QWidget*>(historyNames::ok));
        });
        waiter->start(0);
        click(historyButton());
        // By the time the click returns, the window must be closed.
        EXPECT_FALSE(historyWindow().isVisible());
    }
    // Reads the text of the history window's label with this object name.
    QString shown(const QString& label) { return historyWindow().findChild<TextLabel*>(label)->text(); }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
    TableGame game;
    testing::DealerWords dealerWords{game};
};

// With no roll yet, the button takes its pressed look but the window stays shut, and the dealer
// answers instead.
TEST_F(HistoryInTheGame, BeforeTheFirstRollTheDealerSaysThereIsNoHistory) {
    ASSERT_TRUE(historyButton().isVisible());
    click(historyButton());
    EXPECT_TRUE(historyButton().hasPressedLook());
    EXPECT_FALSE(historyWindow().isVisible());
    EXPECT_TRUE(dealerWords.waitFor("There is no history yet."));
}

TEST_F(HistoryInTheGame, TheWindowShowsTheRollsPlayedWhileTheDealerStepsAway) {
    // The rolls are 7, winning $10, then 3, losing $5, then 11, winning $20. The running total
    // after the third roll is 10 - 5 + 20 = $25.
    rollWithPassLine(10, {3, 4});  // +10
    rollWithPassLine(5, {1, 2});   // -5
    rollWithPassLine(20, {5, 6});  // +20

    bool dealerAway = false;
    QStringList seatNames, lastRoll, firstRoll;
    const auto values = [this] {
        return QStringList{shown(historyNames::roll), shown(gameName(historyNames::values, 0)),
                           shown(gameName(historyNames::values, 1)), shown(gameName(historyNames::values, 2)),
                           shown(historyNames::seatName)};
    };
    pressHistory([&] {
        dealerAway = GameRun::until([this] { return !dealer().visible(); }, speechLimit);
        // Button 0 is the human's seat. Buttons 1 and on are expected to show the characters at
        // seats 2 to seatCount.
        for (int seat = 0; seat < seatCount; ++seat) seatNames << historyWindow().seatButton(seat).text();
        lastRoll = values();
        // The slider opens on the last roll; value 1 moves it to the first roll.
        historyWindow().slider().setValue(1);
        firstRoll = values();
    });
    EXPECT_TRUE(dealerAway);
    QStringList players{"Tester"};
    for (int seat = 2; seat <= seatCount; ++seat)
        players << QString::fromStdString(game.characters().displayName(seat));
    EXPECT_EQ(seatNames, players);
    EXPECT_FALSE(players.contains(""));
    EXPECT_EQ(lastRoll, (QStringList{"3", "$25", "11", "$20", "Tester"}));
    EXPECT_EQ(firstRoll, (QStringList{"1", "$10", "7", "$10", "Tester"}));
    EXPECT_TRUE(GameRun::until([this] { return dealer().visible(); }, speechLimit));
}

// The dealer calling a roll (and a game's result window after it) keeps
// the history shut until the roll is over.
TEST_F(HistoryInTheGame, AStillRunningRollKeepsTheHistoryShut) {
    rollWithPassLine(10, {3, 4});
    // Forcing rollInProgress makes the click neither open the window nor leave the pressed look.
    // Clearing it lets the history open and close normally.
    game.table().rollInProgress = true;
    click(historyButton());
    EXPECT_FALSE(historyWindow().isVisible());
    EXPECT_FALSE(historyButton().hasPressedLook());
    game.table().rollInProgress = false;
    pressHistory([] {});
}

// Opened, the slider has the keys: Left steps back a roll, Tab reaches the
// seats, whose arrows choose another seat, and Esc closes the window.
TEST_F(HistoryInTheGame, TheKeyboardBrowsesRollsAndSeatsAndEscapeCloses) {
    rollWithPassLine(10, {3, 4});
    rollWithPassLine(5, {1, 2});
    QStringList focusSeen;
    QString rollAfterLeft;
    int seatAfterRight = 0;
    bool closedByEscape = false;
    pressHistory([&] {
        HistoryWindow& window = historyWindow();
        QApplication::setActiveWindow(&window);  // as the desktop does; the radio arrows go by the active window
        testing::expectNamedAndDescribed(window);
        // Sends the key to the focused control, or to the window when nothing has focus.
        const auto key = [&window](int code) {
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
            QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &press);
        };
        focusSeen << (window.focusWidget() ? window.focusWidget()->objectName() : QString());
        key(Qt::Key_Left);
        rollAfterLeft = shown(historyNames::roll);
        // Tabs at most 20 times to reach seat button 0. Its object name is playerButtons number 1,
        // as the check below expects.
        for (int i = 0; i < 20 && window.focusWidget() != &window.seatButton(0); ++i) key(Qt::Key_Tab);
        focusSeen << (window.focusWidget() ? window.focusWidget()->objectName() : QString());
        key(Qt::Key_Right);
        seatAfterRight = window.shownSeat();
        key(Qt::Key_Escape);
        closedByEscape = !window.isVisible();
    });
    EXPECT_EQ(focusSeen, (QStringList{historyNames::rollSlider, gameName(historyNames::playerButtons, 1)}));
    // The window opens on roll 2, so one Left shows roll 1.
    EXPECT_EQ(rollAfterLeft, "1");
    EXPECT_EQ(seatAfterRight, seatOfNumber(2));
    EXPECT_TRUE(closedByEscape);
}

TEST_F(HistoryInTheGame, TheDealerWarnsAt995And1000AndTheHistoryStartsOverAt1001) {
    // From 994 the roll makes 995, the first warning.
    game.table().rollNumber = 994;
    rollWithPassLine(10, {3, 4});
    EXPECT_TRUE(
        dealerSaidInFull("You have 995 dice rolls currently in the history section.  This game can only store "
                         "1000 rolls.  The dice roll history will be reset after the number of dice rolls in "
                         "the history section exceed 1000 rolls."));

    // From 999 the roll reaches 1000, the second warning.
    game.table().rollNumber = 999;
    rollWithPassLine(10, {1, 2});
    EXPECT_EQ(game.table().rollNumber, 1000);
    EXPECT_TRUE(
        dealerSaidInFull("You have 1000 dice rolls currently stored in the history section.  This game can "
                         "only store 1000 rolls.  The dice roll history will be reset on the next dice roll."));

    // The roll after 1000 resets the count to 0.
    rollWithPassLine(10, {3, 4});
    EXPECT_EQ(game.table().rollNumber, 0);
    EXPECT_TRUE(
        dealerSaidInFull("You have 1000 dice rolls in the history section.  This game can only store 1000 "
                         "rolls.  The dice roll history is being reset ."));

    // After the reset, this single roll is the whole history. The slider ends at 1, roll "1" is
    // shown, and the dice total reads 4.
    rollWithPassLine(10, {1, 3});
    int sliderMaximum = 0;
    QString roll, point;
    pressHistory([&] {
        sliderMaximum = historyWindow().slider().maximum();
        roll = shown(historyNames::roll);
        point = shown(gameName(historyNames::values, 1));
    });
    EXPECT_EQ(sliderMaximum, 1);
    EXPECT_EQ(roll, "1");
    EXPECT_EQ(point, "4");
}

TEST_F(HistoryInTheGame, AGameEndedByTheMoneyManagerKeepsTheHistory) {
    rollWithPassLine(10, {3, 4});
    // The win goal (half the $300 bankroll) is met: the result window's OK starts the next game.
    bool resultShown = false;
    // Watches every top-level window for the visible win-goal result and presses its OK. It
    // deletes itself once it has answered.
    auto* answer = new QTimer(&game.window());
    QObject::connect(answer, &QTimer::timeout, answer, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != moneyNames::winGoalWindow || !top->isVisible()) continue;
            resultShown = true;
            click(*top->findChild<QWidget*>(moneyNames::winGoalOk));
            answer->deleteLater();
        }
    });
    answer->start(0);
    // The $10 already won plus this $200 win gives $210, past the $150 goal.
    rollWithPassLine(200, {5, 6});
    ASSERT_TRUE(resultShown);
    // The next game has started, yet the count of 2 rolls is kept.
    EXPECT_EQ(game.table().rollNumber, 2);

    rollWithPassLine(10, {1, 2});
    EXPECT_EQ(game.table().rollNumber, 3);
    int sliderMaximum = 0;
    QStringList firstRoll;
    pressHistory([&] {
        sliderMaximum = historyWindow().slider().maximum();
        historyWindow().slider().setValue(1);
        firstRoll = {shown(historyNames::roll), shown(gameName(historyNames::values, 1)),
                     shown(gameName(historyNames::values, 2))};
    });
    // All three rolls, across both games, are in the slider. The first is the 7 that won $10.
    EXPECT_EQ(sliderMaximum, 3);
    EXPECT_EQ(firstRoll, (QStringList{"1", "7", "$10"}));
}

}  // namespace
}  // namespace rollwell
