#include "table/qt/table_game.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/roll_call.h"
#include "engine/settlement.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"
#include "kit/qt/pointer_events.h"
#include "support/given_dice.h"
#include "table/qt/seating.h"
#include "bets/qt/bet_control_names.h"
#include "money/qt/money_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

// The whole game started on virtual time, with its settings in a scratch file.
class GameOnTheTable : public ::testing::Test {
protected:
    GameOnTheTable()
        : game({.settingsFile = folder.filePath("settings.conf"),
                .dataFolder = folder.filePath("Data"),
                .seed = 7,
                .dice = &dice}) {
        game.start();
        GameRun::settle();
        testing::signInAndSit(game, "Tester", 1);
        // A new player's first lesson would keep the menu to the proposition bets.
        click(control(tableNames::skipLesson));
    }

    QWidget& control(const QString& name) {
        QWidget* widget = game.window().findChild<QWidget*>(name);
        if (widget == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
        return *widget;
    }
    QString labelText(const QString& name) { return static_cast<TextLabel&>(control(name)).text(); }
    void placePassLine(int dollars) {
        BetPanelState panel;
        panel.openFamily = Family::passCome;
        const std::string label = "$ " + std::to_string(dollars) + ".00";
        ASSERT_EQ(placeChosenAmount(game.table(), panel, label), Refusal::none);
    }
    // Answers the question once it shows, while the roll waits for it.
    void answerWhenAsked(const QString& button) {
        auto* answer = new QTimer(&game.window());
        QObject::connect(answer, &QTimer::timeout, answer, [this, answer, button] {
            if (!control(tableNames::yesNo).isVisible()) return;
            // Nothing of the table (dice, characters, balloons) lies over the answer.
            QWidget& target = control(button);
            const QPoint centre = target.mapTo(&game.window(), target.rect().center());
            QWidget* seen = game.window().childAt(centre);
            EXPECT_TRUE(seen == &target || target.isAncestorOf(seen)) << (seen ? seen->objectName().toStdString() : "");
            click(target);
            answer->deleteLater();
        });
        answer->start(0);
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
    TableGame game;
};

TEST_F(GameOnTheTable, StartsInItsRoomReadyForTheFirstRoll) {
    const TableState& t = game.table();
    EXPECT_TRUE(game.window().isVisible());
    EXPECT_EQ(game.window().windowTitle(), "1 Rollwell Game");
    EXPECT_EQ(t.humanSeat, seatOfNumber(1));
    EXPECT_TRUE(t.comeOut);
    EXPECT_EQ(t.rollNumber, 0);
    EXPECT_TRUE(control(betNames::menu).isVisible());
    EXPECT_TRUE(control(tableNames::statistics).isVisible());
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
    EXPECT_EQ(labelText(gameName(tableNames::statisticsValues, 4)), "$300");
}

TEST_F(GameOnTheTable, WithNoBetsTheQuestionComesBeforeTheDiceAndNoStopsTheRoll) {
    answerWhenAsked(tableNames::no);
    click(control(betNames::rollDice));

    const TableState& t = game.table();
    EXPECT_EQ(labelText(tableNames::question), "No bets, roll the dice anyway?");
    EXPECT_EQ(t.rollNumber, 0);
    EXPECT_FALSE(t.rollInProgress);
    EXPECT_FALSE(control(tableNames::yesNo).isVisible());
    EXPECT_FALSE(control(betNames::rollDice).isEnabled());

    // Any bet brings it back, not only the pass line.
    click(control(gameName(betNames::menuRows, 7)));
    click(control(betNames::fieldAmount));
    click(control(gameName(betNames::amountLabels, 0)));
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
}

// The money panels show with the sign-in: the big title must not stand over
// them, nor take the first click meant for a control.
TEST(GameStartUp, TheTitleGivesWayWhenTheSignInOpens) {
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    TableGame game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = 3});
    game.start();
    GameRun::settle();
    ASSERT_TRUE(game.window().findChild<QWidget*>(signInNames::signInPanel)->isVisible());
    for (int title : {0, 1}) {
        EXPECT_FALSE(game.window().findChild<QWidget*>(gameName(tableNames::gameTitles, title))->isVisible()) << title;
    }
    game.window().close();
}

// Tests, tools and screenshots find a control by its name: the money
// manager and the result window's bank roll panel, the buy bets' take-down
// and the result window's "Change Bank Roll" each have one of their own.
TEST(GameStartUp, ControlsOnceNamedAlikeEachHaveANameOfTheirOwn) {
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    TableGame game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = 3});
    for (const char* name : {moneyNames::moneyManager, moneyNames::bankrollPanel, betNames::takeBuyBetsDown})
        EXPECT_EQ(game.window().findChildren<QWidget*>(name).size(), 1) << name;
    // The lesson's look-alike of the result window is drawn from the same form.
    for (const QWidget* button : game.window().findChildren<QWidget*>(moneyNames::changeBankroll)) {
        const QString form = button->window()->objectName();
        EXPECT_TRUE(form == moneyNames::winGoalWindow || form == moneyNames::winGoalLookalike) << form.toStdString();
    }
    game.window().close();
}

TEST(GameStartUp, NothingRollsOrOpensBeforeTheTableIsReady) {
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    TableGame game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = 3});
    const QStringList commands{betNames::rollDice,
                               betNames::options,
                               gameName(betNames::wayButtons, 1),
                               gameName(betNames::wayButtons, 2),
                               tableNames::end,
                               tableNames::bankRoll,
                               gameName(betNames::menuRows, 1),
                               gameName(betNames::menuRows, 7)};
    for (const QString& command : commands) {
        QWidget* widget = game.window().findChild<QWidget*>(command);
        ASSERT_NE(widget, nullptr) << command.toStdString();
        EXPECT_FALSE(widget->isEnabled()) << command.toStdString();
    }
    game.window().close();
}

TEST_F(GameOnTheTable, YesRollsTheDiceAnyway) {
    answerWhenAsked(tableNames::yes);
    click(control(betNames::rollDice));
    EXPECT_EQ(game.table().rollNumber, 1);
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
}

TEST_F(GameOnTheTable, ARollShowsItsStatisticsResultsAndPuck) {
    placePassLine(10);
    click(control(betNames::rollDice));

    const TableState& t = game.table();
    ASSERT_EQ(t.rollNumber, 1);
    EXPECT_EQ(labelText(gameName(tableNames::statisticsValues, 2)), QString::number(t.total()));
    EXPECT_EQ(labelText(gameName(tableNames::statisticsValues, 3)),
              QString::fromStdString(t.cells.statsInfo[3].text()));
    EXPECT_TRUE(control(tableNames::results).isVisible());
    const auto& winners = static_cast<TextBox&>(control(tableNames::winners));
    const auto& losers = static_cast<TextBox&>(control(tableNames::losers));
    EXPECT_EQ(winners.text().trimmed(), QString::fromStdString(winnersText(t, t.humanSeat)).trimmed());
    EXPECT_EQ(losers.text().trimmed(), QString::fromStdString(losersText(t, t.humanSeat)).trimmed());
    // The puck stands ON exactly when a point is on.
    EXPECT_EQ(control(tableNames::puckOn).isVisible(), !t.comeOut);
    EXPECT_EQ(control(tableNames::puckOff).isVisible(), t.comeOut);
    EXPECT_FALSE(t.rollInProgress);
}

TEST_F(GameOnTheTable, ASecondRollDiceDuringARollChangesNothing) {
    placePassLine(10);
    // Pressed again while the dice are in the air.
    QTimer::singleShot(0, [this] { click(control(betNames::rollDice)); });
    game.roll().rollDice();
    GameRun::settle();
    EXPECT_EQ(game.table().rollNumber, 1);
    EXPECT_FALSE(game.table().rollInProgress);
}

// Bets placed by clicking through the menu and the amount panel, settled by given dice.
TEST_F(GameOnTheTable, GivenDiceSettleTheBetsPlacedThroughThePanels) {
    const auto bet = [this](const QString& menuRow, const QString& cell, const QString& amount) {
        click(control(menuRow));
        click(control(cell));
        click(control(amount));
    };
    bet(gameName(betNames::menuRows, 1), betNames::passComeAmount,
        gameName(betNames::amountLabels, 4));  // $10 on the pass line
    bet(gameName(betNames::menuRows, 3), gameName(betNames::placeAmounts, 2),
        gameName(betNames::amountLabels, 2));  // $6 on the place 6
    EXPECT_EQ(labelText(betNames::passComeAmount), "$ 10.00");
    EXPECT_EQ(labelText(gameName(betNames::placeAmounts, 2)), "$ 6.00");
    EXPECT_EQ(labelText(tableNames::moneyOnTable), "$16.00");

    dice.give({{2, 4}, {3, 3}});
    click(control(betNames::rollDice));  // six: the point, the place bet is off on the come-out
    EXPECT_EQ(labelText(gameName(tableNames::statisticsValues, 1)), "6");
    EXPECT_EQ(labelText(gameName(betNames::placeAmounts, 2)), "$ 6.00");
    EXPECT_EQ(labelText(tableNames::purse), "Your Purse $0");

    click(control(betNames::rollDice));  // hard six: the point is made and the place 6 pays 7 for 6
    EXPECT_TRUE(dice.allThrown());
    EXPECT_NE(rollCallText(game.table()).find("You won 17 dollars on that roll."), std::string::npos);
    EXPECT_EQ(labelText(gameName(betNames::placeAmounts, 2)), "");  // place bets come down after a win
    EXPECT_EQ(labelText(tableNames::purse), "Your Purse $17");
    EXPECT_EQ(labelText(tableNames::gameResult), "+ $ 17.00");
    EXPECT_EQ(labelText(tableNames::moneyOnTable), "$0.00");
}

// The legend tells the roll to come: place bets are off on a come-out roll.
TEST_F(GameOnTheTable, TheLegendsPlaceLineTellsTheRollToCome) {
    const auto placeLine = [this] {
        return static_cast<TextBox&>(control(tableNames::statusLines)).text().section(QStringLiteral("\n"), 0, 0);
    };
    EXPECT_EQ(placeLine(), "Place Bets Off on come out");
    placePassLine(10);
    struct Step {
        ThrownDice dice;
        const char* line;
    };
    for (const Step& step : {Step{{2, 4}, "Place Bets Are On"},           // a point of six
                             Step{{4, 5}, "Place Bets Are On"},           // nine: the point stays
                             Step{{3, 4}, "Place Bets Off on come out"},  // seven out
                             Step{{5, 6}, "Place Bets Off on come out"},  // a come-out eleven
                             Step{{1, 3}, "Place Bets Are On"},           // a point of four
                             Step{{2, 2}, "Place Bets Off on come out"}}) {  // the point made
        dice.give({step.dice});
        game.roll().rollDice();
        GameRun::settle();
        EXPECT_EQ(placeLine(), step.line) << step.dice.die1 << step.dice.die2;
        if (game.table().human().moneyOnTable.isZero()) placePassLine(10);
    }
}

// What a game of this seed brings for the same clicks: each roll's dice and
// every seat's money on the table after it.
std::vector<std::string> threeRollsOfSeed(std::uint64_t seed) {
    QTemporaryDir folder;
    TableGame game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = seed});
    game.start();
    GameRun::settle();
    testing::signInAndSit(game, "Tester", 2);
    std::vector<std::string> seen;
    for (int roll = 0; roll < 3; ++roll) {
        BetPanelState panel;
        panel.openFamily = Family::field;
        placeChosenAmount(game.table(), panel, "$ 5.00");
        game.roll().rollDice();
        GameRun::settle();
        const TableState& t = game.table();
        std::string line = std::to_string(t.dice[1]) + std::to_string(t.dice[2]) + " shooter " +
                           std::to_string(t.shooterSeat);
        for (const SeatRecord& seat : t.seats) line += " " + seat.moneyOnTable.plainText();
        seen.push_back(line);
    }
    game.window().close();
    return seen;
}

TEST(GameSeeds, TheSameSeedAndClicksReplayTheSameGame) {
    GameClock::VirtualTime virtualTime;
    const auto first = threeRollsOfSeed(11);
    // Thoughts and gestures fire at other moments the second time: the game stays the same.
    virtualTime.advance(12345);
    EXPECT_EQ(threeRollsOfSeed(11), first);
    EXPECT_NE(threeRollsOfSeed(12), first);
}

TEST_F(GameOnTheTable, ClosingTheWindowStoresTheVolumeAndTheStartMarks) {
    game.window().close();
    QSettingsStore stored(folder.filePath("settings.conf"));
    EXPECT_EQ(stored.readSetting("parameters", "Game Volume"), "45000");
    EXPECT_EQ(stored.readSetting("parameters", "Used Once"), "True");
    EXPECT_EQ(stored.readSetting("parameters", "First Use"), "True");
}

}  // namespace
}  // namespace rollwell
