// The "Game Options" panel in the running game on the virtual clock: opening
// it quietly, each switch with its confirmation and stored value, the sound
// and room controls, the lessons it starts and the help pause.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_label.h"
#include "settings/qt/qsettings_store.h"
#include "support/given_dice.h"
#include "table/qt/characters_at_table.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"

namespace rollwell {
namespace {

using testing::click;

class OptionsInTheGame : public ::testing::Test {
protected:
    void startGame() {
        game = std::make_unique<TableGame>(GameSetup{.settingsFile = settingsFile(), .dataFolder = folder.filePath("Data"),
                                                     .seed = 3, .dice = &dice});
        game->start();
        GameRun::settle();
        dealerWords = std::make_unique<testing::DealerWords>(*game);
        testing::signInAndSit(*game, "Tester", 2);
        // Only "Proposition Bet" opens while the first lesson is pending.
        if (control("ssc_skipLesson").isVisible()) click(control("ssc_skipLesson"));
    }
    QString settingsFile() const { return folder.filePath("settings.conf"); }
    std::string stored(const char* key) const { return QSettingsStore(settingsFile()).readSetting("parameters", key); }
    void store(const char* key, const char* value) { QSettingsStore(settingsFile()).writeSetting("parameters", key, value); }

    QWidget& control(const QString& name) {
        QWidget* found = game->window().findChild<QWidget*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    template <class Control>
    Control& the(const QString& name) { return static_cast<Control&>(control(name)); }
    void openOptions() { click(control("ssc_options")); }
    bool westPlayerShows() { return game->characters().character(firstSeatSlot)->visible(); }
    // Picks `entry` in a chooser as a player does.
    void choose(const QString& chooser, const QString& entry) {
        auto& box = the<QComboBox>(chooser);
        const int index = box.findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GameFilesBesideTheGame files;
    testing::GivenDice dice;
    std::unique_ptr<TableGame> game;
    std::unique_ptr<testing::DealerWords> dealerWords;
};

TEST_F(OptionsInTheGame, OpeningTheBoxesFromTheStoredSwitchesSaysAndWritesNothing) {
    store("No Dealer Results", "TRUE");
    store("Player Thoughts", "true");
    store("Character Comments", "maybe");  // not "true": off
    startGame();
    const QStringList saidBefore = dealerWords->said;

    openOptions();
    GameRun::forTime(3000);

    EXPECT_TRUE(control("ssp_gameOptions").isVisible());
    EXPECT_EQ(control("ssp_gameOptions").geometry().topLeft(), QPoint(0, control("ssp_menu").geometry().bottom() + 1));
    EXPECT_FALSE(westPlayerShows());
    EXPECT_FALSE(the<QCheckBox>("chk_thisDealerResults").isChecked());
    EXPECT_TRUE(the<QCheckBox>("chk_playerThoughts").isChecked());
    EXPECT_FALSE(the<QCheckBox>("chk_comments").isChecked());
    EXPECT_TRUE(the<QCheckBox>("chk_optionBetWarning").isChecked());
    EXPECT_TRUE(the<QCheckBox>("chk_flagsShow").isChecked());
    EXPECT_TRUE(the<QRadioButton>("opt_diceColor_0").isChecked());
    EXPECT_EQ(the<TextLabel>("fxl_betUnitOptions_3").text(), "1x");
    EXPECT_FALSE(control("ssp_whichLesson").isVisible());
    EXPECT_EQ(dealerWords->said, saidBefore);
    EXPECT_EQ(stored("Character Comments"), "maybe");

    click(control("ssc_exit"));
    EXPECT_FALSE(control("ssp_gameOptions").isVisible());
    EXPECT_TRUE(westPlayerShows());
}

struct BoxCase {
    const char* box;
    const char* key;
    const char* wordsWhenChecked;  // as the balloon shows them, tags gone
    const char* storedWhenChecked;
    const char* wordsWhenCleared;
    const char* storedWhenCleared;
};

TEST_F(OptionsInTheGame, EachSpokenBoxIsConfirmedByTheDealerAndStoredBothWays) {
    const BoxCase cases[] = {
        {"chk_thisDealerResults", "No Dealer Results", "Yes, I will announce the roll results.", "false",
         "Very well, I won't say the roll results.", "true"},
        {"chk_optionBetWarning", "No Bet Warning",
         "Yes, I will notify you if you have not placed any bets when the Roll Dice button is selected.", "false",
         "OK, I will not notify you if bets are not in place when the Roll Dice button is selected.", "true"},
        {"chk_playerThoughts", "Player Thoughts", "OK, the players will show their thoughts.", "true",
         "Players will no longer show their thoughts.", "false"},
        {"chk_comments", "Character Comments", "OK, the characters are free to comment before they throw the dice.",
         "true", "Characters will no longer comment before a dice throw.", "false"},
    };
    startGame();
    openOptions();
    for (const BoxCase& c : cases) {
        auto& box = the<QCheckBox>(c.box);
        for (int i = 0; i < 2; ++i) {
            box.click();
            const bool checked = box.isChecked();
            EXPECT_TRUE(dealerWords->waitFor(checked ? c.wordsWhenChecked : c.wordsWhenCleared)) << c.box;
            EXPECT_EQ(stored(c.key), checked ? c.storedWhenChecked : c.storedWhenCleared) << c.box;
        }
    }
}

TEST_F(OptionsInTheGame, ClearingVerbalRollResultsSilencesTheRollsCall) {
    startGame();
    openOptions();
    the<QCheckBox>("chk_thisDealerResults").click();
    EXPECT_TRUE(dealerWords->waitFor("Very well, I won't say the roll results."));
    EXPECT_EQ(stored("No Dealer Results"), "true");

    dealerWords->said.clear();
    the<QCheckBox>("chk_optionBetWarning").setChecked(false);  // roll with no bets, unasked
    dice.give({{2, 2}});
    click(control("ssc_rollDice"));
    EXPECT_FALSE(control("ssp_gameOptions").isVisible());  // a roll closes the panel
    GameRun::forTime(5000);
    for (const QString& words : dealerWords->said) EXPECT_FALSE(words.contains("four")) << words.toStdString();
}

TEST_F(OptionsInTheGame, TheLegendBoxAndTheLegendsOwnButtonsAgree) {
    startGame();
    openOptions();
    the<QCheckBox>("chk_flagsShow").click();
    EXPECT_FALSE(control("ssp_showFlags").isVisible());
    EXPECT_EQ(stored("Show Bet Actions"), "false");
    the<QCheckBox>("chk_flagsShow").click();
    EXPECT_TRUE(control("ssp_showFlags").isVisible());
    EXPECT_EQ(stored("Show Bet Actions"), "true");

    click(control("ssc_off"));
    EXPECT_FALSE(the<QCheckBox>("chk_flagsShow").isChecked());
    EXPECT_EQ(stored("Show Bet Actions"), "false");
}

TEST_F(OptionsInTheGame, KeepMyScreensResolutionIsStoredSilentlyForTheNextStart) {
    startGame();
    const QStringList saidBefore = dealerWords->said;
    openOptions();
    auto& keep = the<QCheckBox>("chk_keepResolution");
    EXPECT_EQ(keep.text(), "Keep my screen's resolution");
    EXPECT_TRUE(keep.toolTip().contains("next start")) << keep.toolTip().toStdString();
    ASSERT_FALSE(keep.isChecked());  // off by default: the game switches the screen as it always did
    // The box is whole inside its group and clear of "Game Lessons" below it.
    const QRect lessons = control("ssc_gameLessons").geometry();
    EXPECT_TRUE(control("ssp_miscOptions").rect().contains(keep.geometry()));
    EXPECT_TRUE(control("ssp_miscOptions").rect().contains(lessons));
    EXPECT_FALSE(keep.geometry().intersects(lessons));
    EXPECT_FALSE(keep.geometry().intersects(control("chk_moneyManager").geometry()));
    EXPECT_LE(keep.sizeHint().width(), keep.width());

    keep.click();
    EXPECT_EQ(stored("Keep Screen Resolution"), "true");
    click(control("ssc_exit"));
    openOptions();
    EXPECT_TRUE(the<QCheckBox>("chk_keepResolution").isChecked());
    the<QCheckBox>("chk_keepResolution").click();
    EXPECT_EQ(stored("Keep Screen Resolution"), "false");
    GameRun::forTime(3000);
    EXPECT_EQ(dealerWords->said, saidBefore);
}

TEST_F(OptionsInTheGame, QuickRollsIsOffByDefaultAndStoredSilently) {
    startGame();
    const QStringList saidBefore = dealerWords->said;
    openOptions();
    auto& quick = the<QCheckBox>("chk_quickRolls");
    EXPECT_EQ(quick.text(), "Quick Rolls");
    ASSERT_FALSE(quick.isChecked());
    EXPECT_TRUE(control("ssp_miscOptions").rect().contains(quick.geometry()));
    EXPECT_FALSE(quick.geometry().intersects(control("ssc_gameLessons").geometry()));
    EXPECT_FALSE(quick.geometry().intersects(control("chk_keepResolution").geometry()));

    quick.click();
    EXPECT_EQ(stored("Quick Rolls"), "true");
    click(control("ssc_exit"));
    openOptions();
    EXPECT_TRUE(the<QCheckBox>("chk_quickRolls").isChecked());
    the<QCheckBox>("chk_quickRolls").click();
    EXPECT_EQ(stored("Quick Rolls"), "false");
    GameRun::forTime(3000);
    EXPECT_EQ(dealerWords->said, saidBefore);
}

TEST_F(OptionsInTheGame, AStoredKeptResolutionShowsOnTheBoxAndLeavesTheScreenAlone) {
    store("Keep Screen Resolution", "True");
    startGame();
    openOptions();
    EXPECT_TRUE(the<QCheckBox>("chk_keepResolution").isChecked());
    EXPECT_EQ(stored("Keep Screen Resolution"), "True");  // opening writes nothing
    EXPECT_FALSE(game->displayFit().displayModeChanged);
}

TEST_F(OptionsInTheGame, BackgroundSoundsAndTheirIntensity) {
    startGame();
    openOptions();
    auto& background = the<QCheckBox>("chk_backgroundSounds");
    ASSERT_TRUE(background.isChecked());  // on by default
    background.click();
    EXPECT_FALSE(control("opt_backGroundSoundsIntensity_0").isEnabled());
    EXPECT_FALSE(control("opt_backGroundSoundsIntensity_1").isEnabled());
    EXPECT_EQ(stored("Background Sounds"), "false");

    // An intensity picked while the sounds are off is only stored.
    the<QRadioButton>("opt_backGroundSoundsIntensity_1").setEnabled(true);
    the<QRadioButton>("opt_backGroundSoundsIntensity_1").click();
    EXPECT_EQ(stored("Background Sounds Intensity"), "2");

    background.click();
    EXPECT_TRUE(control("opt_backGroundSoundsIntensity_0").isEnabled());
    EXPECT_EQ(stored("Background Sounds"), "true");
}

TEST_F(OptionsInTheGame, TheVolumeSliderStartsFromTheStoreAndTheExitKeepsItsLastPosition) {
    startGame();
    openOptions();
    auto& volume = the<QSlider>("hsc_waveVol");
    EXPECT_TRUE(volume.isEnabled());
    EXPECT_EQ(volume.value(), 22);  // an empty store: 45000
    volume.setValue(10);
    game.reset();
    EXPECT_EQ(stored("Game Volume"), "20000");
}

TEST_F(OptionsInTheGame, ARoomChosenIsShownInItsColoursAndStored) {
    startGame();
    openOptions();
    auto& names = the<QComboBox>("cbo_gameRoomsAlias");
    ASSERT_GE(names.count(), 2);
    EXPECT_EQ(names.placeholderText(), "Click here for Game Rooms >");
    choose("cbo_gameRoomsAlias", "Purple Palace");
    EXPECT_EQ(stored("Craps Room"), "Purple Palace 1.jpg");
    EXPECT_EQ(the<TextLabel>("fxl_register").backgroundColour(), QColor(128, 0, 128));
    // Every element of the room's scheme, the sign-in's and the money manager's too.
    const QColor purple(128, 0, 128);
    EXPECT_EQ(the<QWidget>("lst_names").palette().color(QPalette::Base), purple);
    EXPECT_EQ(the<TextLabel>("fxl_signInHeader").backgroundColour(), purple);
    EXPECT_EQ(the<TextLabel>("lbl_choosePos").backgroundColour(), purple);
    // The table's money-manager panel (the result window has a chooser of the same name).
    int tableChoosers = 0;
    for (QWidget* chooser : game->window().findChildren<QWidget*>("cbo_lendAmount")) {
        if (chooser->parentWidget()->parentWidget() != &game->window()) continue;
        ++tableChoosers;
        EXPECT_EQ(chooser->palette().color(QPalette::Base), purple);
    }
    EXPECT_EQ(tableChoosers, 1);
    choose("cbo_gameRoomsAlias", "Green Apple");
    EXPECT_EQ(the<TextLabel>("fxl_register").backgroundColour(), QColor(0, 192, 0));
}

TEST_F(OptionsInTheGame, TheGameOddsChosenInTheOptionsAreStoredAndShown) {
    startGame();
    openOptions();
    EXPECT_EQ(the<QComboBox>("cbo_oddsOptions").placeholderText(), "Set game odds here >");
    choose("cbo_oddsOptions", "2x");
    EXPECT_EQ(stored("Game Odds"), "2");
    EXPECT_EQ(the<TextLabel>("fxl_betUnitOptions_3").text(), "2x");
    click(control("ssc_exit"));
    openOptions();
    EXPECT_EQ(the<TextLabel>("fxl_betUnitOptions_3").text(), "2x");
}

TEST_F(OptionsInTheGame, RedDiceAreRecordedInTheHistory) {
    startGame();
    openOptions();
    the<QRadioButton>("opt_diceColor_1").click();
    the<QCheckBox>("chk_optionBetWarning").setChecked(false);
    dice.give({{3, 3}});
    click(control("ssc_rollDice"));
    openOptions();
    EXPECT_TRUE(the<QRadioButton>("opt_diceColor_1").isChecked());
}

TEST_F(OptionsInTheGame, ALessonFromTheChooserIsSaidInOrderAndCanBeChosenAgain) {
    startGame();
    openOptions();
    click(control("ssc_gameLessons"));
    ASSERT_TRUE(control("ssp_whichLesson").isVisible());
    the<QRadioButton>("opt_whichLesson_3").click();  // "Right and Wrong Way Bets": steps 30 to 32
    GameRun::settle();

    EXPECT_FALSE(control("ssp_whichLesson").isVisible());
    EXPECT_FALSE(the<QRadioButton>("opt_whichLesson_3").isChecked());
    EXPECT_FALSE(control("ssc_skipLesson").isVisible());
    const auto said = [this](const char* start) {
        for (int i = 0; i < dealerWords->said.size(); ++i)
            if (dealerWords->said[i].startsWith(start)) return i;
        return -1;
    };
    const int first = said("When the game starts, right way bets are selected.");
    const int second = said("When wrong way bets are selected,");
    const int third = said("When the bet selection is change by the user,");
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);

    dealerWords->said.clear();
    click(control("ssc_gameLessons"));
    the<QRadioButton>("opt_whichLesson_3").click();
    GameRun::settle();
    EXPECT_GE(said("When the game starts, right way bets are selected."), 0);
}

TEST_F(OptionsInTheGame, RollDiceDuringALessonEndsIt) {
    startGame();
    openOptions();
    click(control("ssc_gameLessons"));
    the<QCheckBox>("chk_optionBetWarning").setChecked(false);
    auto* roller = new QTimer(&game->window());
    QObject::connect(roller, &QTimer::timeout, roller, [&] {
        if (!dealerWords->said.isEmpty() && dealerWords->said.last().startsWith("Rolls Since Last Point.")) {
            roller->deleteLater();
            dice.give({{1, 1}});
            click(control("ssc_rollDice"));
        }
    });
    roller->start(0);
    the<QRadioButton>("opt_whichLesson_1").click();  // "Game Stats ": steps 10 to 18
    GameRun::settle();

    EXPECT_TRUE(dice.allThrown());
    EXPECT_FALSE(control("ssc_skipLesson").isVisible());
    for (const QString& words : dealerWords->said) EXPECT_FALSE(words.startsWith("Point to Make.")) << words.toStdString();
}

TEST_F(OptionsInTheGame, TheHelpPauseHoldsTheTableUntilOk) {
    startGame();
    openOptions();
    QString question;
    bool onlyOk = false;
    bool rollHeld = false;
    auto* reader = new QTimer(&game->window());
    QObject::connect(reader, &QTimer::timeout, reader, [&] {
        if (!control("ssp_yesNo").isVisible()) return;
        reader->deleteLater();
        question = the<TextLabel>("lbl_yesNo").text();
        onlyOk = !control("ssc_yesNo_2").isVisible() && the<QAbstractButton>("ssc_yesNo_1").text() == "OK";
        rollHeld = !control("ssc_rollDice").isEnabled() && !control("ssc_options").isEnabled();
        click(control("ssc_yesNo_1"));
    });
    reader->start(0);
    click(control("ssc_optionsHA_0"));

    EXPECT_EQ(question, "Click OK to resume the game.");
    EXPECT_TRUE(onlyOk);
    EXPECT_TRUE(rollHeld);
    EXPECT_TRUE(control("ssc_rollDice").isEnabled());
    EXPECT_FALSE(control("ssp_yesNo").isVisible());
    EXPECT_EQ(the<QAbstractButton>("ssc_yesNo_1").text(), "Yes");
    EXPECT_EQ(control("ssp_yesNo").height(), 79);
    auto* help = game->window().findChild<QWidget*>("frm_help");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();
}

TEST_F(OptionsInTheGame, RollDiceFromAnAmountPanelEndsTheHelpPauseAndRolls) {
    startGame();
    click(control("fxl_menu_1"));
    click(control("fx_passComeBetAmount"));
    click(control("fxl_betUnit_0"));
    openOptions();
    auto* roller = new QTimer(&game->window());
    QObject::connect(roller, &QTimer::timeout, roller, [&] {
        if (!control("ssp_yesNo").isVisible()) return;
        roller->deleteLater();
        dice.give({{3, 4}});
        click(control("ssc_rollDice2"));
    });
    roller->start(0);
    click(control("ssc_optionsHA_0"));

    EXPECT_TRUE(dice.allThrown());
    EXPECT_EQ(game->table().rollNumber, 1);
    EXPECT_EQ(the<QAbstractButton>("ssc_yesNo_1").text(), "Yes");
    EXPECT_TRUE(control("ssc_yesNo_2").isVisibleTo(&control("ssp_yesNo")));
    if (auto* help = game->window().findChild<QWidget*>("frm_help")) help->close();
}

}  // namespace
}  // namespace rollwell
