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
        click(control("ssc_skipLesson"));
    }

    QWidget& control(const char* name) {
        QWidget* widget = game.window().findChild<QWidget*>(name);
        if (widget == nullptr) ADD_FAILURE() << "no control " << name;
        return *widget;
    }
    QString labelText(const char* name) { return static_cast<TextLabel&>(control(name)).text(); }
    void placePassLine(int dollars) {
        BetPanelState panel;
        panel.openFamily = family::passCome;
        const std::string label = "$ " + std::to_string(dollars) + ".00";
        ASSERT_EQ(placeChosenAmount(game.table(), panel, label), Refusal::none);
    }
    // Answers the question once it shows, while the roll waits for it.
    void answerWhenAsked(const char* button) {
        auto* answer = new QTimer(&game.window());
        QObject::connect(answer, &QTimer::timeout, answer, [this, answer, button] {
            if (!control("ssp_yesNo").isVisible()) return;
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
    EXPECT_EQ(t.humanSeat, 1);
    EXPECT_TRUE(t.comeOut);
    EXPECT_EQ(t.rollNumber, 0);
    EXPECT_TRUE(control("ssp_menu").isVisible());
    EXPECT_TRUE(control("ssp_crapsStats").isVisible());
    EXPECT_TRUE(control("ssc_rollDice").isEnabled());
    EXPECT_EQ(labelText("fxl_statsInfo_4"), "$300");
}

TEST_F(GameOnTheTable, WithNoBetsTheQuestionComesBeforeTheDiceAndNoStopsTheRoll) {
    answerWhenAsked("ssc_yesNo_2");
    click(control("ssc_rollDice"));

    const TableState& t = game.table();
    EXPECT_EQ(labelText("lbl_yesNo"), "No bets, roll the dice anyway?");
    EXPECT_EQ(t.rollNumber, 0);
    EXPECT_FALSE(t.rollInProgress);
    EXPECT_FALSE(control("ssp_yesNo").isVisible());
    EXPECT_FALSE(control("ssc_rollDice").isEnabled());

    // Any bet brings it back, not only the pass line.
    click(control("fxl_menu_7"));
    click(control("fxl_fieldBetAmount"));
    click(control("fxl_betUnit_0"));
    EXPECT_TRUE(control("ssc_rollDice").isEnabled());
}

// The money panels show with the sign-in: the big title must not stand over
// them, nor take the first click meant for a control.
TEST(GameStartUp, TheTitleGivesWayWhenTheSignInOpens) {
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    TableGame game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = 3});
    game.start();
    GameRun::settle();
    ASSERT_TRUE(game.window().findChild<QWidget*>("ssp_signIn")->isVisible());
    for (const char* title : {"fxl_gameName_0", "fxl_gameName_1"}) {
        EXPECT_FALSE(game.window().findChild<QWidget*>(title)->isVisible()) << title;
    }
    game.window().close();
}

TEST(GameStartUp, NothingRollsOrOpensBeforeTheTableIsReady) {
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    TableGame game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = 3});
    for (const char* command : {"ssc_rollDice", "ssc_options", "ssc_betsRightWrong_1", "ssc_betsRightWrong_2", "ssc_done",
                                "ssc_bankRoll", "fxl_menu_1", "fxl_menu_7"}) {
        QWidget* widget = game.window().findChild<QWidget*>(command);
        ASSERT_NE(widget, nullptr) << command;
        EXPECT_FALSE(widget->isEnabled()) << command;
    }
    game.window().close();
}

TEST_F(GameOnTheTable, YesRollsTheDiceAnyway) {
    answerWhenAsked("ssc_yesNo_1");
    click(control("ssc_rollDice"));
    EXPECT_EQ(game.table().rollNumber, 1);
    EXPECT_TRUE(control("ssc_rollDice").isEnabled());
}

TEST_F(GameOnTheTable, ARollShowsItsStatisticsResultsAndPuck) {
    placePassLine(10);
    click(control("ssc_rollDice"));

    const TableState& t = game.table();
    ASSERT_EQ(t.rollNumber, 1);
    EXPECT_EQ(labelText("fxl_statsInfo_2"), QString::number(t.total()));
    EXPECT_EQ(labelText("fxl_statsInfo_3"), QString::fromStdString(t.cells.statsInfo[3].text()));
    EXPECT_TRUE(control("ssp_results").isVisible());
    const auto& winners = static_cast<TextBox&>(control("txt_resultsWinner"));
    const auto& losers = static_cast<TextBox&>(control("txt_resultsLoser"));
    EXPECT_EQ(winners.text().trimmed(), QString::fromStdString(winnersText(t, 1)).trimmed());
    EXPECT_EQ(losers.text().trimmed(), QString::fromStdString(losersText(t, 1)).trimmed());
    // The puck stands ON exactly when a point is on.
    EXPECT_EQ(control("fxi_on").isVisible(), !t.comeOut);
    EXPECT_EQ(control("fxi_off").isVisible(), t.comeOut);
    EXPECT_FALSE(t.rollInProgress);
}

TEST_F(GameOnTheTable, ASecondRollDiceDuringARollChangesNothing) {
    placePassLine(10);
    // Pressed again while the dice are in the air.
    QTimer::singleShot(0, [this] { click(control("ssc_rollDice")); });
    game.roll().rollDice();
    GameRun::settle();
    EXPECT_EQ(game.table().rollNumber, 1);
    EXPECT_FALSE(game.table().rollInProgress);
}

// Bets placed by clicking through the menu and the amount panel, settled by given dice.
TEST_F(GameOnTheTable, GivenDiceSettleTheBetsPlacedThroughThePanels) {
    const auto bet = [this](const char* menuRow, const char* cell, const char* amount) {
        click(control(menuRow));
        click(control(cell));
        click(control(amount));
    };
    bet("fxl_menu_1", "fx_passComeBetAmount", "fxl_betUnit_4");  // $10 on the pass line
    bet("fxl_menu_3", "fxl_placeBetAmount_2", "fxl_betUnit_2");  // $6 on the place 6
    EXPECT_EQ(labelText("fx_passComeBetAmount"), "$ 10.00");
    EXPECT_EQ(labelText("fxl_placeBetAmount_2"), "$ 6.00");
    EXPECT_EQ(labelText("fxl_generic_0"), "$16.00");

    dice.give({{2, 4}, {3, 3}});
    click(control("ssc_rollDice"));  // six: the point, the place bet is off on the come-out
    EXPECT_EQ(labelText("fxl_statsInfo_1"), "6");
    EXPECT_EQ(labelText("fxl_placeBetAmount_2"), "$ 6.00");
    EXPECT_EQ(labelText("fxl_register"), "Your Purse $0");

    click(control("ssc_rollDice"));  // hard six: the point is made and the place 6 pays 7 for 6
    EXPECT_TRUE(dice.allThrown());
    EXPECT_NE(rollCallText(game.table()).find("You won 17 dollars on that roll."), std::string::npos);
    EXPECT_EQ(labelText("fxl_placeBetAmount_2"), "");  // place bets come down after a win
    EXPECT_EQ(labelText("fxl_register"), "Your Purse $17");
    EXPECT_EQ(labelText("fxl_generic_1"), "+ $ 17.00");
    EXPECT_EQ(labelText("fxl_generic_0"), "$0.00");
}

// The legend tells the roll to come: place bets are off on a come-out roll.
TEST_F(GameOnTheTable, TheLegendsPlaceLineTellsTheRollToCome) {
    const auto placeLine = [this] {
        return static_cast<TextBox&>(control("txt_showFlags")).text().section(QStringLiteral("\n"), 0, 0);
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
        if (game.table().moneyOnTable[1].isZero()) placePassLine(10);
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
        panel.openFamily = family::field;
        placeChosenAmount(game.table(), panel, "$ 5.00");
        game.roll().rollDice();
        GameRun::settle();
        const TableState& t = game.table();
        std::string line = std::to_string(t.dice[1]) + std::to_string(t.dice[2]) + " shooter " +
                           std::to_string(t.shooterSeat);
        for (int seat = 1; seat <= seatCount; ++seat) line += " " + t.moneyOnTable[seat].plainText();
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
