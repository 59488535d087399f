// The choice of table in the running game on the virtual clock: the options'
// chooser and the odds it brings, a change at once or at the next game, the
// stored table at start-up, the working switch and the OFF buttons on the
// felt, and what the window shows of the rules in play.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "bets/qt/bet_control_names.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "money/qt/money_control_names.h"
#include "settings/qt/option_control_names.h"
#include "table/qt/options_game_fixture.h"
#include "table/qt/panels/felt_sign.h"
#include "table/qt/table_view/off_button.h"

namespace rollwell {
namespace {

using testing::click;

const QString casino = QStringLiteral("Casino table");
const QString rollwellTableName = QStringLiteral("Rollwell table");

class CasinoTableInTheGame : public testing::OptionsGameTest {
protected:
    QStringList entries(const QString& chooser) {
        QStringList texts;
        auto& box = the<QComboBox>(chooser);
        for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
        return texts;
    }
    QString text(const QString& label) { return the<TextLabel>(label).text(); }
    // A bet put down as the bet panels would, without opening them.
    void putDown(Family family, int row, int dollars) {
        BetPanelState panel;
        panel.openFamily = family;
        panel.openRow = row;
        ASSERT_EQ(placeChosenAmount(game->table(), panel, "$ " + std::to_string(dollars) + ".00"), Refusal::none);
    }
    // The place 6 through the menu and the amount panel, as a player bets it.
    void betPlaceSix() {
        click(control(gameName(betNames::menuRows, 3)));
        click(control(gameName(betNames::placeAmounts, 2)));
        click(control(gameName(betNames::amountLabels, 2)));
    }
    PictureHolder& offButton(int chip) { return the<PictureHolder>(tableNames::offButton(chip)); }
    // Clicks OK on the game's result window whenever it shows.
    void answerGameResults() {
        auto* answer = new QTimer(&game->window());
        QObject::connect(answer, &QTimer::timeout, answer, [answer] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() != moneyNames::winGoalWindow || !top->isVisible()) continue;
                click(*top->findChild<QWidget*>(moneyNames::winGoalOk));
                answer->deleteLater();
            }
        });
        answer->start(0);
    }
};

TEST_F(CasinoTableInTheGame, WithNoBetDownTheCasinoIsPlayedAtOnceWithItsOdds) {
    startGame();
    openOptions();
    EXPECT_EQ(entries(optionNames::table), (QStringList{rollwellTableName, casino}));
    EXPECT_EQ(the<QComboBox>(optionNames::table).currentText(), rollwellTableName);
    EXPECT_EQ(entries(optionNames::gameOdds), (QStringList{"1x", "2x"}));

    choose(optionNames::table, casino);
    EXPECT_EQ(game->table().rules, casinoTable());
    EXPECT_EQ(stored("Table"), "Casino");
    EXPECT_EQ(stored("Game Odds"), "345");
    EXPECT_TRUE(dealerWords->waitFor("We are playing the casino table now."));
    EXPECT_EQ(entries(optionNames::gameOdds), (QStringList{"1x", "2x", "3-4-5x", "5x", "10x"}));
    EXPECT_EQ(text(optionNames::gameOddsShown), "3-4-5x");
    EXPECT_EQ(entries(betNames::oddsList), (QStringList{"1x", "2x", "3-4-5x", "5x", "10x"}));
    // The window says which rules it plays.
    EXPECT_TRUE(game->window().windowTitle().endsWith("Casino table")) << game->window().windowTitle().toStdString();
    EXPECT_EQ(text(tableNames::statisticsTable), casino);
    EXPECT_EQ(the<FeltSign>(tableNames::feltSign).text(), QStringLiteral("CASINO TABLE\nODDS UP TO 10x"));
    EXPECT_TRUE(control(tableNames::feltSign).isVisible());

    choose(optionNames::gameOdds, "10x");
    EXPECT_EQ(stored("Game Odds"), "10");
    choose(optionNames::table, rollwellTableName);
    EXPECT_EQ(game->table().rules, rollwellTable());
    EXPECT_EQ(stored("Table"), "Rollwell");
    EXPECT_EQ(entries(optionNames::gameOdds), (QStringList{"1x", "2x"}));
    EXPECT_EQ(text(optionNames::gameOddsShown), "2x");
    EXPECT_EQ(stored("Game Odds"), "2");
    EXPECT_EQ(game->window().windowTitle(), "1 Rollwell Game");
    EXPECT_EQ(text(tableNames::statisticsTable), rollwellTableName);
}

TEST_F(CasinoTableInTheGame, WithABetDownTheCasinoWaitsForTheNextGame) {
    startGame();
    putDown(Family::place, 2, 6);
    openOptions();
    choose(optionNames::table, casino);
    EXPECT_EQ(game->table().rules, rollwellTable());
    EXPECT_EQ(stored("Table"), "Casino");
    EXPECT_TRUE(dealerWords->waitFor("The casino table starts with the next game."));
    EXPECT_EQ(entries(optionNames::gameOdds), (QStringList{"1x", "2x"}));
    click(control(optionNames::close));
    openOptions();
    EXPECT_EQ(the<QComboBox>(optionNames::table).currentText(), casino);  // the choice, though it waits
    click(control(optionNames::close));

    // A seven wins the pass line past the win goal: the game ends, and the next one is the casino's.
    answerGameResults();
    putDown(Family::passCome, 0, 200);
    dice.give({{3, 4}});
    click(control(betNames::rollDice));
    ASSERT_TRUE(dice.allThrown());
    GameRun::settle();
    EXPECT_EQ(game->table().rules, casinoTable());
    EXPECT_EQ(stored("Game Odds"), "345");
    EXPECT_TRUE(dealerWords->waitFor("We are playing the casino table now."));
}

TEST_F(CasinoTableInTheGame, TheStoredTableIsPlayedFromTheStartAndADamagedOneIsTheRollwellTable) {
    struct Case {
        const char* stored;
        TableRules rules;
        const char* odds;
    };
    const Case cases[] = {{"Casino", casinoTable(), "5x"}, {"Casin\xc3\xb6", rollwellTable(), "2x"}};
    for (const Case& c : cases) {
        store("Table", c.stored);
        store("Game Odds", "5");
        game = std::make_unique<TableGame>(
            GameSetup{.settingsFile = settingsFile(), .dataFolder = folder.filePath("Data"), .seed = 3, .dice = &dice});
        game->start();
        // Before anyone could bet, the odds panel's too.
        EXPECT_EQ(game->table().rules, c.rules) << c.stored;
        EXPECT_EQ(text(betNames::gameOdds), c.odds) << c.stored;
        game.reset();
    }
}

TEST_F(CasinoTableInTheGame, TheWorkingSwitchShowsOnlyAtTheCasinoAndTurnsTheBetsOn) {
    startGame();
    click(control(gameName(betNames::menuRows, 3)));
    EXPECT_FALSE(control(betNames::placeBetsWorking).isVisible());
    const int rollwellHeight = control(betNames::placePanel).height();
    click(control(betNames::options));

    choose(optionNames::table, casino);
    click(control(optionNames::close));
    click(control(gameName(betNames::menuRows, 3)));
    auto& working = the<QCheckBox>(betNames::placeBetsWorking);
    ASSERT_TRUE(working.isVisible());
    EXPECT_EQ(working.text(), "Working on come-out");
    // Whole inside its panel, under the take-down button.
    QWidget& place = control(betNames::placePanel);
    EXPECT_GT(place.height(), rollwellHeight);
    EXPECT_TRUE(place.rect().contains(working.geometry()));
    EXPECT_GE(working.geometry().top(), control(betNames::takePlaceBetsDown).geometry().bottom());
    working.click();
    EXPECT_TRUE(game->table().betsWorkOnComeOut);
    click(control(gameName(betNames::menuRows, 4)));
    EXPECT_TRUE(the<QCheckBox>(betNames::buyBetsWorking).isChecked());

    // A change of table turns it off.
    openOptions();
    choose(optionNames::table, rollwellTableName);
    EXPECT_FALSE(game->table().betsWorkOnComeOut);
    click(control(optionNames::close));
    click(control(gameName(betNames::menuRows, 3)));
    EXPECT_FALSE(control(betNames::placeBetsWorking).isVisible());
    EXPECT_EQ(control(betNames::placePanel).height(), rollwellHeight);
}

TEST_F(CasinoTableInTheGame, APlaceBetOnTheComeOutWearsAnOffButtonUntilItWorks) {
    startGame();
    openOptions();
    choose(optionNames::table, casino);
    click(control(optionNames::close));
    betPlaceSix();

    const int chip = slot::place + 2;
    const ChipPicture& placed = game->table().layout.chip(game->table().humanSeat, chip);
    ASSERT_TRUE(placed.shown);
    ASSERT_TRUE(offButton(chip).isVisible());
    EXPECT_EQ(offButton(chip).pos(), QPoint(placed.x + 5, placed.y - 5));
    EXPECT_EQ(offButton(chip).size(), QSize(offButtonSize, offButtonSize));

    click(control(betNames::placeBetsWorking));
    EXPECT_FALSE(offButton(chip).isVisible());
    click(control(betNames::placeBetsWorking));
    EXPECT_TRUE(offButton(chip).isVisible());

    // The point is made: the place bet works from the next roll.
    dice.give({{2, 2}});
    click(control(betNames::rollDice));
    ASSERT_TRUE(dice.allThrown());
    GameRun::settle();
    EXPECT_TRUE(game->table().layout.chip(game->table().humanSeat, chip).shown);
    EXPECT_FALSE(offButton(chip).isVisible());
}

}  // namespace
}  // namespace rollwell
