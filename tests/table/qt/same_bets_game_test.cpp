// "Same Bets" and the key A in the running game on the virtual clock: the
// bets the roll took go back on the table, refused ones are named under the
// losers of the roll.
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/table_state.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_box.h"
#include "support/given_dice.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "table/qt/table_control_names.h"

namespace rollwell {
namespace {

using testing::click;

class SameBetsInTheGame : public ::testing::Test {
protected:
    SameBetsInTheGame()
        : game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = 9,
                .dice = &dice}) {
        game.start();
        GameRun::settle();
        // No character files lie beside the test program: the game says so in a
        // box, which holds the main window's keys until the player closes it.
        for (QMessageBox* box : game.window().findChildren<QMessageBox*>()) box->accept();
        testing::signInAndSit(game, "Tester", 1);
        click(control(tableNames::skipLesson));
    }
    QWidget& control(const char* name) { return *game.window().findChild<QWidget*>(name); }
    Money humanBet(int s) { return game.table().human().bets[s]; }
    void place(Family family, int dollars) {
        BetPanelState panel;
        panel.openFamily = family;
        ASSERT_EQ(placeChosenAmount(game.table(), panel, "$ " + std::to_string(dollars) + ".00"), Refusal::none);
    }
    void roll(int die1, int die2) {
        dice.give({{die1, die2}});
        click(control(betNames::rollDice));
    }
    QString losers() { return game.window().findChild<TextBox*>(tableNames::losers)->text(); }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
    TableGame game;
};

TEST_F(SameBetsInTheGame, TheButtonAndTheKeyPutBackWhatTheRollTook) {
    place(Family::field, 5);
    place(Family::passCome, 10);
    roll(3, 4);  // the field loses, the pass line wins
    ASSERT_TRUE(humanBet(slot::field).isZero());
    ASSERT_TRUE(humanBet(slot::comeBox).isZero());
    QWidget& again = control(tableNames::sameBetsAgain);
    ASSERT_TRUE(again.isVisible());
    click(again);
    EXPECT_EQ(humanBet(slot::field), Money::dollars(5));
    EXPECT_EQ(humanBet(slot::comeBox), Money::dollars(10));
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
    EXPECT_FALSE(losers().contains("Not placed again"));

    roll(2, 2);  // the point is 4; the field wins and is gone, the pass line moves onto the 4
    // Keys reach the shortcuts of the active window, as the player's would.
    game.window().activateWindow();
    ASSERT_TRUE(GameRun::until([this] { return QApplication::activeWindow() == &game.window(); }, 1000));
    QTest::keyClick(&game.window(), Qt::Key_A);
    EXPECT_EQ(humanBet(slot::field), Money::dollars(5));
    EXPECT_TRUE(humanBet(slot::comeBox).isZero());  // on the 4 now, not placed twice
}

TEST_F(SameBetsInTheGame, AComeBetAfterTheSevenOutIsNamedUnderTheLosers) {
    place(Family::passCome, 10);
    roll(2, 2);
    place(Family::passCome, 10);  // a come bet
    roll(3, 4);                   // seven out: the come bet wins, the next roll is a come-out
    click(control(tableNames::sameBetsAgain));
    EXPECT_TRUE(losers().endsWith("Not placed again: Come.")) << losers().toStdString();
    EXPECT_EQ(humanBet(slot::comeBox), Money::dollars(10));  // the pass line came back
}

}  // namespace
}  // namespace rollwell
