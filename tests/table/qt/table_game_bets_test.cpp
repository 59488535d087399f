// The bet menu in the whole game on virtual time: the first lesson it leads
// a new player through, the money manager that holds it, the dice it brings
// back, the player's chip and the unit and game odds kept in the settings
// file. (The characters' words are heard in the bet panels' own tests: the
// game's characters do not load beside the test program.)
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "settings/qt/qsettings_store.h"
#include "support/given_dice.h"
#include "support/sound_log.h"
#include "table/dice_throw.h"
#include "table/qt/seating.h"
#include "bets/qt/bet_control_names.h"
#include "money/qt/money_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

// Each test calls startGame itself, so it can write the settings file first. Because the virtual
// time is declared first, it is built before the game and, by reverse destruction order, outlives
// it.
class BetMenuInTheGame : public ::testing::Test {
protected:
    // Unhooks the sound log from the table before the members go; the check covers tests that
    // never started a game.
    ~BetMenuInTheGame() override {
        if (game) game->table().listeners.remove(sounds);
    }

    void startGame() {
        // The fixed seed and the given dice make rolls repeatable, and settings and data stay
        // inside the temporary folder.
        game = std::make_unique<TableGame>(
            GameSetup{.settingsFile = settingsFile(), .dataFolder = folder.filePath("Data"), .seed = 9, .dice = &dice});
        game->start();
        GameRun::settle();
        // The listener is added only after settling, so start-up's sounds never reach the log.
        game->table().listeners.add(sounds);
    }
    void sitDown(int seat = 2) {
        testing::signInAndSit(*game, "Newcomer", seat);
        // Clearing after sitting leaves only the test's own clicks in the log, which is what lets
        // a test count exactly six or two error sounds.
        sounds.played.clear();
    }
    QString settingsFile() const { return folder.filePath("settings.conf"); }
    // The one in sight when the game-result window holds a control of the same name.
    QWidget& control(const QString& name) {
        for (QWidget* found : game->window().findChildren<QWidget*>(name))
            if (found->isVisible()) return *found;
        // With no visible match, this falls back to a hidden control so shows() can answer false.
        // With none at all it throws, so the test fails instead of using a null reference.
        QWidget* any = game->window().findChild<QWidget*>(name);
        if (any == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *any;
    }
    bool shows(const QString& name) { return control(name).isVisible(); }
    QString text(const QString& name) { return static_cast<TextLabel&>(control(name)).text(); }
    // Checks all seven bet-category panels; the tests use it to prove that a refused menu click
    // opened nothing.
    bool anyCategoryPanelShows() {
        for (const char* panel :
             {betNames::passComePanel, betNames::rightOddsPanel, betNames::placePanel, betNames::buyPanel,
              betNames::propositionPanel, betNames::bigSixEightPanel, betNames::fieldPanel})
            if (shows(panel)) return true;
        return false;
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
    testing::SoundLog sounds;
    std::unique_ptr<TableGame> game;
};

// During the lesson, rows 1 to 4, 6 and 7 are refused with one error sound each, six in all, and
// only row 5, the propositions, opens. Amount label 0 is one unit at the default $ 2.00, and
// choosing it ends the lesson.
TEST_F(BetMenuInTheGame, ANewPlayerOpensOnlyThePropositionBetsAndHearsTheLessonAsTheyClick) {
    startGame();
    sitDown();
    for (int row : {1, 2, 3, 4, 6, 7}) click(control(gameName(betNames::menuRows, row)));
    EXPECT_FALSE(anyCategoryPanelShows());
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>(6, SoundEffect::error));
    EXPECT_TRUE(shows(tableNames::skipLesson));

    click(control(gameName(betNames::menuRows, 5)));
    EXPECT_TRUE(shows(betNames::propositionPanel));
    click(control(gameName(betNames::propositionAmounts, 0)));
    EXPECT_TRUE(shows(betNames::amountPanel));
    EXPECT_TRUE(shows(tableNames::skipLesson));
    click(control(gameName(betNames::amountLabels, 0)));
    EXPECT_EQ(text(gameName(betNames::propositionAmounts, 0)), "$ 2.00");
    // The last step is said and the lesson is over: the other bets open.
    EXPECT_FALSE(shows(tableNames::skipLesson));
    click(control(gameName(betNames::menuRows, 1)));
    EXPECT_TRUE(shows(betNames::passComePanel));
}

// A field bet placed directly lets the dice roll while the lesson still runs. After that roll, row
// 7 stays shut until a proposition bet is made.
TEST_F(BetMenuInTheGame, ARollLeavesTheLessonPendingUntilAPropositionBetIsMade) {
    startGame();
    sitDown();
    BetPanelState field;
    field.openFamily = Family::field;
    // placeChosenAmount acts on the table state and skips the menu that the lesson keeps closed.
    ASSERT_EQ(placeChosenAmount(game->table(), field, "$ 5.00"), Refusal::none);
    click(control(betNames::rollDice));
    ASSERT_EQ(game->table().rollNumber, 1);
    click(control(gameName(betNames::menuRows, 7)));
    EXPECT_FALSE(shows(betNames::fieldPanel));
    click(control(gameName(betNames::menuRows, 5)));
    click(control(gameName(betNames::propositionAmounts, 4)));
    click(control(gameName(betNames::amountLabels, 1)));
    click(control(gameName(betNames::menuRows, 7)));
    EXPECT_TRUE(shows(betNames::fieldPanel));
}

// Before the skip, row 3 opens nothing; after it, the same click shows the place panel.
TEST_F(BetMenuInTheGame, SkippingTheLessonOpensTheWholeMenu) {
    startGame();
    sitDown();
    click(control(gameName(betNames::menuRows, 3)));
    EXPECT_FALSE(shows(betNames::placePanel));
    click(control(tableNames::skipLesson));
    click(control(gameName(betNames::menuRows, 3)));
    EXPECT_TRUE(shows(betNames::placePanel));
}

TEST_F(BetMenuInTheGame, WhileTheMoneyManagerIsOpenTheMenuSoundsAnErrorAndOpensNothing) {
    startGame();
    sitDown();
    click(control(tableNames::skipLesson));
    click(control(tableNames::bankRoll));
    ASSERT_TRUE(shows(moneyNames::moneyManager));
    // Dropping whatever opening the manager played leaves exactly the two refused rows in the
    // count.
    sounds.played.clear();
    click(control(gameName(betNames::menuRows, 5)));
    click(control(gameName(betNames::menuRows, 7)));
    EXPECT_FALSE(anyCategoryPanelShows());
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>(2, SoundEffect::error));

    // The OK is looked up inside the manager, so it is that panel's own button that gets clicked.
    click(*control(moneyNames::moneyManager).findChild<QWidget*>(moneyNames::ok));
    ASSERT_FALSE(shows(moneyNames::moneyManager));
    click(control(gameName(betNames::menuRows, 7)));
    EXPECT_TRUE(shows(betNames::fieldPanel));
}

// The given 2 and 3 make the roll and show the big die. Choosing row 6 then clears the big and
// resting dice and sets the rolling dice at the two places diceBeforeShooter gives for the
// shooter's seat.
TEST_F(BetMenuInTheGame, ChoosingABetTakesTheLastRollsDiceBackToTheShooter) {
    startGame();
    sitDown();
    click(control(tableNames::skipLesson));
    click(control(gameName(betNames::menuRows, 7)));
    click(control(betNames::fieldAmount));
    click(control(gameName(betNames::amountLabels, 0)));
    dice.give({{2, 3}});
    click(control(betNames::rollDice));
    ASSERT_TRUE(shows(tableNames::bigDie1));

    click(control(gameName(betNames::menuRows, 6)));
    EXPECT_FALSE(shows(tableNames::restingDie1));
    EXPECT_FALSE(shows(tableNames::restingDie2));
    EXPECT_FALSE(shows(tableNames::bigDie1));
    const std::array<Point, 2> places = diceBeforeShooter(game->table().shooterSeat);
    EXPECT_TRUE(shows(tableNames::rollingDie1));
    EXPECT_EQ(control(tableNames::rollingDie1).pos(), QPoint(places[0].x, places[0].y));
    EXPECT_EQ(control(tableNames::rollingDie2).pos(), QPoint(places[1].x, places[1].y));
}

TEST_F(BetMenuInTheGame, TheAmountPanelShowsTheSeatedPlayersOwnChip) {
    startGame();
    sitDown(4);
    click(control(gameName(betNames::menuRows, 5)));
    click(control(gameName(betNames::propositionAmounts, 2)));
    ASSERT_TRUE(shows(betNames::amountPanel));
    // Equal cache keys mean both holders hold the same pixmap, not merely one that looks alike.
    auto& mine = static_cast<PictureHolder&>(control(betNames::myChip));
    EXPECT_TRUE(mine.isVisible());
    const QPixmap& seatChip = static_cast<PictureHolder&>(control(gameName(tableNames::seatChips, 4))).picture();
    EXPECT_EQ(mine.picture().cacheKey(), seatChip.cacheKey());
}

// The block closes the store before the game opens the same file. A stored $ 5.00 unit makes label
// 4 read 5 units = $ 25.00, and 2x odds give a 0.61% edge. After switching to $ 10.00 and 1x,
// label 0 reads $ 10.00 and the edge 0.85%.
TEST_F(BetMenuInTheGame, TheStoredUnitAndOddsShowAtStartAndChangesAreWrittenToTheFile) {
    {
        QSettingsStore before(settingsFile());
        before.writeSetting("parameters", "Bet Units", "  $ 5.00");
        before.writeSetting("parameters", "Game Odds", "2");
    }
    startGame();
    EXPECT_EQ(static_cast<QComboBox&>(control(betNames::unitList)).currentText(), "  $ 5.00");
    EXPECT_EQ(text(gameName(betNames::amountLabels, 4)), " 5 Bet Units  =  $ 25.00");
    EXPECT_EQ(text(betNames::gameOdds), "2x");
    EXPECT_EQ(text(betNames::rightOddsEdge), "0.61%");

    sitDown();
    click(control(tableNames::skipLesson));
    // Emitting textActivated is how the test picks from the list, and that pick is what gets
    // written to the file.
    emit static_cast<QComboBox&>(control(betNames::unitList)).textActivated("  $ 10.00");
    // Odds are written as the bare number: choosing "1x" stores "1".
    game->betMenu().chooseGameOdds("1x");
    QSettingsStore after(settingsFile());
    EXPECT_EQ(after.readSetting("parameters", "Bet Units"), "  $ 10.00");
    EXPECT_EQ(after.readSetting("parameters", "Game Odds"), "1");
    EXPECT_EQ(text(gameName(betNames::amountLabels, 0)), " 1 Bet Unit  =  $ 10.00");
    EXPECT_EQ(text(betNames::rightOddsEdge), "0.85%");
}

// "$ 99.00" is not in the list, and "3x" is not in the stored bare-number form, so both read as
// the defaults $ 2.00 and 1x. Label 2 is then 3 units = $ 6.00.
TEST_F(BetMenuInTheGame, ForeignStoredValuesReadAsTheDefaultsAndTheGamePlaysOn) {
    {
        QSettingsStore before(settingsFile());
        before.writeSetting("parameters", "Bet Units", "$ 99.00");
        before.writeSetting("parameters", "Game Odds", "3x");
    }
    startGame();
    sitDown();
    EXPECT_EQ(static_cast<QComboBox&>(control(betNames::unitList)).currentText(), "  $ 2.00");
    EXPECT_EQ(text(betNames::gameOdds), "1x");
    click(control(gameName(betNames::menuRows, 5)));
    click(control(gameName(betNames::propositionAmounts, 0)));
    click(control(gameName(betNames::amountLabels, 2)));
    EXPECT_EQ(text(gameName(betNames::propositionAmounts, 0)), "$ 6.00");
    // Nothing changed the odds, so the file still holds the foreign "3x".
    EXPECT_EQ(QSettingsStore(settingsFile()).readSetting("parameters", "Game Odds"), "3x");
}

}  // namespace
}  // namespace rollwell
