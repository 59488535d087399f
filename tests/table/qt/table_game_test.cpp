#include "table/qt/table_game.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/settlement.h"
#include "table/qt/game_clock.h"
#include "table/qt/widgets/picture_holder.h"
#include "table/qt/widgets/text_box.h"
#include "table/qt/widgets/text_label.h"
#include "pointer_events.h"

namespace rollwell {
namespace {

using testing::click;

// The whole game started on virtual time, with its settings in a scratch file.
class GameOnTheTable : public ::testing::Test {
protected:
    GameOnTheTable() : game(folder.filePath("settings.conf")) { game.start(); }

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
            click(control(button));
            answer->deleteLater();
        });
        answer->start(0);
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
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
    EXPECT_FALSE(control("ssc_rollDice").isEnabled()); // back on once a bet is placed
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
    EXPECT_EQ(game.table().rollNumber, 1);
    EXPECT_FALSE(game.table().rollInProgress);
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
