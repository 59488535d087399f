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

namespace rollwell {
namespace {

using testing::click;

class BetMenuInTheGame : public ::testing::Test {
protected:
    ~BetMenuInTheGame() override {
        if (game) game->table().listeners.remove(sounds);
    }

    void startGame() {
        game = std::make_unique<TableGame>(
            GameSetup{.settingsFile = settingsFile(), .dataFolder = folder.filePath("Data"), .seed = 9, .dice = &dice});
        game->start();
        GameRun::settle();
        game->table().listeners.add(sounds);
    }
    void sitDown(int seat = 2) {
        testing::signInAndSit(*game, "Newcomer", seat);
        sounds.played.clear();
    }
    QString settingsFile() const { return folder.filePath("settings.conf"); }
    // The one in sight when the game-result window holds a control of the same name.
    QWidget& control(const QString& name) {
        for (QWidget* found : game->window().findChildren<QWidget*>(name))
            if (found->isVisible()) return *found;
        QWidget* any = game->window().findChild<QWidget*>(name);
        if (any == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *any;
    }
    bool shows(const QString& name) { return control(name).isVisible(); }
    QString text(const QString& name) { return static_cast<TextLabel&>(control(name)).text(); }
    bool anyCategoryPanelShows() {
        for (const char* panel : {"ssp_passComeLine", "ssp_rightFreeOdds", "ssp_placeBets_0", "ssp_buy",
                                  "ssp_propositonBets", "ssp_big6_8", "ssp_field"})
            if (shows(panel)) return true;
        return false;
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GivenDice dice;
    testing::SoundLog sounds;
    std::unique_ptr<TableGame> game;
};

TEST_F(BetMenuInTheGame, ANewPlayerOpensOnlyThePropositionBetsAndHearsTheLessonAsTheyClick) {
    startGame();
    sitDown();
    for (int row : {1, 2, 3, 4, 6, 7}) click(control(QString("fxl_menu_%1").arg(row)));
    EXPECT_FALSE(anyCategoryPanelShows());
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>(6, SoundEffect::error));
    EXPECT_TRUE(shows("ssc_skipLesson"));

    click(control("fxl_menu_5"));
    EXPECT_TRUE(shows("ssp_propositonBets"));
    click(control("fxl_propBetAmnt_0"));
    EXPECT_TRUE(shows("ssp_betAmount"));
    EXPECT_TRUE(shows("ssc_skipLesson"));
    click(control("fxl_betUnit_0"));
    EXPECT_EQ(text("fxl_propBetAmnt_0"), "$ 2.00");
    // The last step is said and the lesson is over: the other bets open.
    EXPECT_FALSE(shows("ssc_skipLesson"));
    click(control("fxl_menu_1"));
    EXPECT_TRUE(shows("ssp_passComeLine"));
}

TEST_F(BetMenuInTheGame, ARollLeavesTheLessonPendingUntilAPropositionBetIsMade) {
    startGame();
    sitDown();
    BetPanelState field;
    field.openFamily = family::field;
    ASSERT_EQ(placeChosenAmount(game->table(), field, "$ 5.00"), Refusal::none);
    click(control("ssc_rollDice"));
    ASSERT_EQ(game->table().rollNumber, 1);
    click(control("fxl_menu_7"));
    EXPECT_FALSE(shows("ssp_field"));
    click(control("fxl_menu_5"));
    click(control("fxl_propBetAmnt_4"));
    click(control("fxl_betUnit_1"));
    click(control("fxl_menu_7"));
    EXPECT_TRUE(shows("ssp_field"));
}

TEST_F(BetMenuInTheGame, SkippingTheLessonOpensTheWholeMenu) {
    startGame();
    sitDown();
    click(control("fxl_menu_3"));
    EXPECT_FALSE(shows("ssp_placeBets_0"));
    click(control("ssc_skipLesson"));
    click(control("fxl_menu_3"));
    EXPECT_TRUE(shows("ssp_placeBets_0"));
}

TEST_F(BetMenuInTheGame, WhileTheMoneyManagerIsOpenTheMenuSoundsAnErrorAndOpensNothing) {
    startGame();
    sitDown();
    click(control("ssc_skipLesson"));
    click(control("ssc_bankRoll"));
    ASSERT_TRUE(shows("ssp_lendAmount"));
    sounds.played.clear();
    click(control("fxl_menu_5"));
    click(control("fxl_menu_7"));
    EXPECT_FALSE(anyCategoryPanelShows());
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>(2, SoundEffect::error));

    click(*control("ssp_lendAmount").findChild<QWidget*>("ssc_ok_0"));
    ASSERT_FALSE(shows("ssp_lendAmount"));
    click(control("fxl_menu_7"));
    EXPECT_TRUE(shows("ssp_field"));
}

TEST_F(BetMenuInTheGame, ChoosingABetTakesTheLastRollsDiceBackToTheShooter) {
    startGame();
    sitDown();
    click(control("ssc_skipLesson"));
    click(control("fxl_menu_7"));
    click(control("fxl_fieldBetAmount"));
    click(control("fxl_betUnit_0"));
    dice.give({{2, 3}});
    click(control("ssc_rollDice"));
    ASSERT_TRUE(shows("fxi_bigdice1_0"));

    click(control("fxl_menu_6"));
    EXPECT_FALSE(shows("fxi_smallDice1"));
    EXPECT_FALSE(shows("fxi_smallDice2"));
    EXPECT_FALSE(shows("fxi_bigdice1_0"));
    const std::array<Point, 2> places = diceBeforeShooter(game->table().shooterSeat);
    EXPECT_TRUE(shows("img_smallDice1_0"));
    EXPECT_EQ(control("img_smallDice1_0").pos(), QPoint(places[0].x, places[0].y));
    EXPECT_EQ(control("img_smallDice2_0").pos(), QPoint(places[1].x, places[1].y));
}

TEST_F(BetMenuInTheGame, TheAmountPanelShowsTheSeatedPlayersOwnChip) {
    startGame();
    sitDown(4);
    click(control("fxl_menu_5"));
    click(control("fxl_propBetAmnt_2"));
    ASSERT_TRUE(shows("ssp_betAmount"));
    auto& mine = static_cast<PictureHolder&>(control("fxi_myChip"));
    EXPECT_TRUE(mine.isVisible());
    const QPixmap& seatChip = static_cast<PictureHolder&>(control("pic_dollarPile_4")).picture();
    EXPECT_EQ(mine.picture().cacheKey(), seatChip.cacheKey());
}

TEST_F(BetMenuInTheGame, TheStoredUnitAndOddsShowAtStartAndChangesAreWrittenToTheFile) {
    {
        QSettingsStore before(settingsFile());
        before.writeSetting("parameters", "Bet Units", "  $ 5.00");
        before.writeSetting("parameters", "Game Odds", "2");
    }
    startGame();
    EXPECT_EQ(static_cast<QComboBox&>(control("cbo_betUnit")).currentText(), "  $ 5.00");
    EXPECT_EQ(text("fxl_betUnit_4"), " 5 Bet Units  =  $ 25.00");
    EXPECT_EQ(text("fxl_gameOdds"), "2x");
    EXPECT_EQ(text("fxl_RfreeOddsHouseVig_1"), ".60%");

    sitDown();
    click(control("ssc_skipLesson"));
    emit static_cast<QComboBox&>(control("cbo_betUnit")).textActivated("  $ 10.00");
    game->betMenu().chooseGameOdds("1x");
    QSettingsStore after(settingsFile());
    EXPECT_EQ(after.readSetting("parameters", "Bet Units"), "  $ 10.00");
    EXPECT_EQ(after.readSetting("parameters", "Game Odds"), "1");
    EXPECT_EQ(text("fxl_betUnit_0"), " 1 Bet Unit  =  $ 10.00");
    EXPECT_EQ(text("fxl_RfreeOddsHouseVig_1"), ".80%");
}

TEST_F(BetMenuInTheGame, ForeignStoredValuesReadAsTheDefaultsAndTheGamePlaysOn) {
    {
        QSettingsStore before(settingsFile());
        before.writeSetting("parameters", "Bet Units", "$ 99.00");
        before.writeSetting("parameters", "Game Odds", "3x");
    }
    startGame();
    sitDown();
    EXPECT_EQ(static_cast<QComboBox&>(control("cbo_betUnit")).currentText(), "  $ 2.00");
    EXPECT_EQ(text("fxl_gameOdds"), "1x");
    click(control("fxl_menu_5"));
    click(control("fxl_propBetAmnt_0"));
    click(control("fxl_betUnit_2"));
    EXPECT_EQ(text("fxl_propBetAmnt_0"), "$ 6.00");
    EXPECT_EQ(QSettingsStore(settingsFile()).readSetting("parameters", "Game Odds"), "3x");
}

}  // namespace
}  // namespace rollwell
