// A player's whole game in the real window on the virtual clock: sign-in,
// seat, a typed bankroll, bets through the panels, the win goal, the result
// window and the next game, the purse file, and the next start.
#include <QAbstractSlider>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_label.h"
#include "kit/qt/widgets/turned_text.h"
#include "money/player_file_name.h"
#include "settings/qt/qsettings_store.h"
#include "money/player_file_purse.h"
#include "support/given_dice.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "money/qt/money_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

class PlayerGame : public ::testing::Test {
protected:
    std::unique_ptr<TableGame> startGame() {
        auto game = std::make_unique<TableGame>(GameSetup{.settingsFile = folder.filePath("settings.conf"),
                                                          .dataFolder = folder.filePath("Data"),
                                                          .seed = 5,
                                                          .dice = &dice});
        game->start();
        GameRun::settle();
        return game;
    }
    static QWidget& control(TableGame& game, const QString& name) {
        for (QWidget* found : game.window().findChildren<QWidget*>(name))
            if (found->isVisible()) return *found;
        QWidget* any = game.window().findChild<QWidget*>(name);
        if (any == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *any;
    }
    static QString text(TableGame& game, const QString& name) { return static_cast<TextLabel&>(control(game, name)).text(); }
    PurseRecord purseOnFile(const std::string& player) {
        std::ifstream file(folder.filePath("Data").toStdString() + "/" + purseFileName(player), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        PurseRecord record;
        decodePurseRecord(bytes.str(), record);
        return record;
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
};

TEST_F(PlayerGame, ANewPlayerPlaysToTheWinGoalSeesTheResultAndGoesOnInTheNextRoom) {
    auto game = startGame();
    EXPECT_TRUE(control(*game, signInNames::signInPanel).isVisible());
    EXPECT_FALSE(control(*game, betNames::rollDice).isEnabled());

    // Sign in, seat 3, a typed bankroll of 750 with the win goal moved to 5 %.
    testing::typeInto(control(*game, signInNames::nameBox), "Ann");
    click(control(*game, signInNames::ok));
    ASSERT_TRUE(control(*game, signInNames::positionPanel).isVisible());
    auto* waiter = new QTimer(&game->window());
    QObject::connect(waiter, &QTimer::timeout, waiter, [&] {
        QWidget& panel = control(*game, moneyNames::moneyManager);
        if (!panel.isVisible()) return;
        panel.findChild<QComboBox*>(moneyNames::bankrollChooser)->setEditText("750");
        panel.findChild<QAbstractSlider*>(gameName(moneyNames::goalSliders, 0))->setValue(5);
        click(*panel.findChild<QWidget*>(moneyNames::ok));
        waiter->deleteLater();
    });
    waiter->start(0);
    click(control(*game, gameName(signInNames::seatMarkers, 3)));

    TableState& table = game->table();
    EXPECT_EQ(table.humanSeat, seatOfNumber(3));
    EXPECT_EQ(static_cast<TurnedText&>(control(*game, signInNames::nameTag(3))).text(), "Ann");
    EXPECT_EQ(text(*game, tableNames::statisticsHeading), "Stats for Ann");
    EXPECT_EQ(text(*game, gameName(tableNames::statisticsValues, 4)), "$750");
    EXPECT_EQ(text(*game, gameName(tableNames::goalFigures, 0)), "$37.5"); // the goal of the bankroll taken
    EXPECT_TRUE(control(*game, betNames::rollDice).isEnabled());
    EXPECT_EQ(purseOnFile("Ann").sessionNumber, 1);  // the purse file is written at the seat

    // $50 on the pass line through the menu and the amount panel; a seven wins it.
    click(control(*game, tableNames::skipLesson));
    click(control(*game, gameName(betNames::menuRows, 1)));
    click(control(*game, betNames::passComeAmount));
    emit static_cast<QComboBox&>(control(*game, betNames::unitList)).textActivated("  $ 10.00");
    click(control(*game, gameName(betNames::amountLabels, 4)));  // 5 units of $10
    EXPECT_EQ(text(*game, betNames::passComeAmount), "$ 50.00");

    QStringList result;
    QString gameResultShown;
    QColor winGoalShown;
    auto* answer = new QTimer(&game->window());
    QObject::connect(answer, &QTimer::timeout, answer, [&] {
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == moneyNames::winGoalWindow && top->isVisible()) window = top;
        if (window == nullptr) return;
        // The table behind the result window already shows the game's end.
        gameResultShown = text(*game, tableNames::gameResult);
        winGoalShown =
            static_cast<TextLabel&>(control(*game, gameName(tableNames::goalCaptions, 0))).backgroundColour();
        result << window->findChild<TextLabel*>(moneyNames::progress)->text();
        for (int value = 0; value < 5; ++value)
            result << window->findChild<TextLabel*>(gameName(moneyNames::winGoalValues, value))->text();
        result << window->findChild<TextLabel*>(moneyNames::moveNotice)->text();
        click(*window->findChild<QWidget*>(moneyNames::winGoalOk));
        answer->deleteLater();
    });
    answer->start(0);
    dice.give({{3, 4}});
    click(control(*game, betNames::rollDice));

    // The goal met was 5 % of the typed $750, 37.5 exactly; the window sets the sliders
    // again from the game's $750, halves to the even dollar: 38 and 562.
    EXPECT_EQ(result, (QStringList{"Congratulations, your win goal has been acheived.  Your winnings have been added "
                                   "to your Purse.",
                                   "$50", "$38", "$750", "$562", "$50",
                                   "A new craps game will start at a new craps table."}));
    EXPECT_EQ(gameResultShown, "+ $ 50.00");
    EXPECT_EQ(winGoalShown, QColor(0, 0, 255));
    EXPECT_EQ(text(*game, tableNames::sessions), "Session 2");
    EXPECT_EQ(text(*game, gameName(tableNames::winLoss, 0)), "Won  1");
    EXPECT_EQ(text(*game, tableNames::purse), "Your Purse $50");
    EXPECT_TRUE(game->table().comeOut);
    EXPECT_EQ(text(*game, betNames::passComeAmount), "");
    const PurseRecord afterWin = purseOnFile("Ann");
    EXPECT_EQ(afterWin.purse, Money::dollars(50));
    EXPECT_EQ(afterWin.sessionNumber, 2);
    EXPECT_EQ(afterWin.sessionsWon, 1);

    click(control(*game, tableNames::end));  // End
    EXPECT_FALSE(game->window().isVisible());
    game.reset();

    // The next start: the same name is asked about the purse on record; keeping it goes on with it.
    game = startGame();
    testing::clickWhenShown(*game, moneyNames::previousGame, moneyNames::keepPurse);
    testing::typeInto(control(*game, signInNames::nameBox), "Ann");
    click(control(*game, signInNames::ok));
    EXPECT_EQ(text(*game, tableNames::purse), "Your Purse $50");
    EXPECT_EQ(text(*game, tableNames::sessions), "Session 2");
    game.reset();

    // Or resetting it starts the purse and the counts over.
    game = startGame();
    testing::clickWhenShown(*game, moneyNames::previousGame, moneyNames::resetPurse);
    testing::typeInto(control(*game, signInNames::nameBox), "Ann");
    click(control(*game, signInNames::ok));
    EXPECT_EQ(text(*game, tableNames::purse), "Your Purse $0");
}

// A purse file the game cannot read is still there, byte for byte, after a
// game played and closed: the player was told and played on a new purse.
TEST_F(PlayerGame, APurseFileThatCannotBeReadIsNeverWrittenOver) {
    QDir().mkpath(folder.filePath("Data"));
    const std::string file = folder.filePath("Data").toStdString() + "/Ann_purse.dta";
    const std::string damaged = encodePurseRecord(PurseRecord{Money::dollars(1234), {}, 3, 1, -32768}, "1/2/2026");
    std::ofstream(file, std::ios::binary) << damaged;
    {
        auto game = startGame();
        testing::signInAndSit(*game, "Ann", 1);
        ASSERT_EQ(game->table().humanSeat, seatOfNumber(1));
        EXPECT_EQ(text(*game, tableNames::purse), "Your Purse $0");
        int told = 0;
        for (auto* notice : game->window().findChildren<QMessageBox*>(QStringLiteral("fileProblemNotice")))
            told += notice->isVisible() && notice->text().contains(QString::fromStdString(file));
        EXPECT_EQ(told, 1);
    }
    std::ifstream kept(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
}

// The program was used before, by someone else: a player new to the table
// still gets "Placing a Bet"; a player on record does not.
TEST_F(PlayerGame, EveryNewPlayerGetsTheFirstLesson) {
    QSettingsStore(folder.filePath("settings.conf")).writeSetting("parameters", "Used Once", "True");
    const std::string ann = folder.filePath("Data").toStdString();
    writePurseFile(ann, "Ann", PurseRecord{Money{}, {}, 4, 2, 1}, "1/2/2026", false);
    struct Case {
        const char* name;
        bool lesson;
    };
    for (const Case c : {Case{"Ann", false}, Case{"Bea", true}}) {
        auto game = startGame();
        testing::signInAndSit(*game, c.name, 2);
        ASSERT_EQ(game->table().humanSeat, seatOfNumber(2)) << c.name;
        EXPECT_EQ(control(*game, tableNames::skipLesson).isVisible(), c.lesson) << c.name;
    }
}

TEST_F(PlayerGame, ASecondCopyCannotSignInThePlayerTheFirstHolds) {
    auto first = startGame();
    testing::signInAndSit(*first, "Ann", 1);
    QTemporaryDir otherSettings;
    auto second = std::make_unique<TableGame>(GameSetup{.settingsFile = otherSettings.filePath("settings.conf"),
                                                        .dataFolder = folder.filePath("Data"),
                                                        .seed = 6});
    second->start();
    GameRun::settle();
    auto* dismiss = new QTimer(&second->window());
    QObject::connect(dismiss, &QTimer::timeout, dismiss, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
            dismiss->deleteLater();
        }
    });
    dismiss->start(0);
    testing::typeInto(control(*second, signInNames::nameBox), "Ann");
    click(control(*second, signInNames::ok));
    EXPECT_FALSE(second->table().seated());
    EXPECT_TRUE(control(*second, signInNames::signInPanel).isVisible());
    EXPECT_FALSE(control(*second, signInNames::positionPanel).isVisible());
}

}  // namespace
}  // namespace rollwell
