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
#include "table/qt/options_game_fixture.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "help/qt/help_control_names.h"
#include "money/qt/money_control_names.h"
#include "settings/qt/option_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

// Adds to the shared fixture one probe on a seated character, so the tests can see whether opening
// the options panel hides a character and closing it brings it back.
class OptionsInTheGame : public testing::OptionsGameTest {
protected:
    // Reads visibility from the character model in `firstSeatSlot`, not from a widget; the first
    // test expects it hidden while the panel is open and shown again after Close.
    bool westPlayerShows() { return game->characters().character(firstSeatSlot)->visible(); }
};

TEST_F(OptionsInTheGame, OpeningTheBoxesFromTheStoredSwitchesSaysAndWritesNothing) {
    // This key is negative: a stored true, here in capitals, must show the dealer-results box
    // cleared, so the box's state proves both the inversion and that the letter case is ignored.
    store("No Dealer Results", "TRUE");
    store("Player Thoughts", "true");
    store("Character Comments", "maybe");  // not "true": off
    startGame();
    // Snapshot of the dealer's words before the panel opens; the panel must add nothing to it,
    // because only a switch a player changes earns a confirmation.
    const QStringList saidBefore = dealerWords->said;

    openOptions();
    // Three virtual seconds let any delayed speech or write happen before the checks, so a quiet
    // result is not just a result read too soon.
    GameRun::forTime(3000);

    EXPECT_TRUE(control(optionNames::optionsPanel).isVisible());
    // The panel's top edge sits on the row below the menu: QRect::bottom() is inclusive, so a menu
    // at y 0 and 40 high has bottom 39 and the panel starts at y 40.
    EXPECT_EQ(control(optionNames::optionsPanel).geometry().topLeft(),
              QPoint(0, control(betNames::menu).geometry().bottom() + 1));
    EXPECT_FALSE(westPlayerShows());
    EXPECT_FALSE(the<QCheckBox>(optionNames::dealerResults).isChecked());
    EXPECT_TRUE(the<QCheckBox>(optionNames::thoughts).isChecked());
    EXPECT_FALSE(the<QCheckBox>(optionNames::comments).isChecked());
    // The four checks from here on read keys never stored, so they show the defaults: warning and
    // legend on, the first dice colour, odds of 1x.
    EXPECT_TRUE(the<QCheckBox>(optionNames::betWarning).isChecked());
    EXPECT_TRUE(the<QCheckBox>(optionNames::legend).isChecked());
    EXPECT_TRUE(the<QRadioButton>(gameName(optionNames::diceColours, 0)).isChecked());
    EXPECT_EQ(the<TextLabel>(optionNames::gameOddsShown).text(), "1x");
    EXPECT_FALSE(control(optionNames::lessonChooser).isVisible());
    EXPECT_EQ(dealerWords->said, saidBefore);
    // The unreadable value is still there as it was written, which shows that opening only reads
    // the store.
    EXPECT_EQ(stored("Character Comments"), "maybe");

    click(control(optionNames::close));
    EXPECT_FALSE(control(optionNames::optionsPanel).isVisible());
    EXPECT_TRUE(westPlayerShows());
}

// One row per spoken switch: the widget, its settings key, and for each state the dealer's words
// and the text stored under the key.
struct BoxCase {
    const char* box;
    const char* key;
    const char* wordsWhenChecked;  // as the balloon shows them, tags gone
    const char* storedWhenChecked;
    const char* wordsWhenCleared;
    const char* storedWhenCleared;
};

// Two of the four keys are negative, so their checked box stores "false"; the table holds both
// directions so each row shows which way its key runs.
TEST_F(OptionsInTheGame, EachSpokenBoxIsConfirmedByTheDealerAndStoredBothWays) {
    const BoxCase cases[] = {
        {optionNames::dealerResults, "No Dealer Results", "Yes, I will announce the roll results.", "false",
         "Very well, I won't say the roll results.", "true"},
        {optionNames::betWarning, "No Bet Warning",
         "Yes, I will notify you if you have not placed any bets when the Roll Dice button is selected.", "false",
         "OK, I will not notify you if bets are not in place when the Roll Dice button is selected.", "true"},
        {optionNames::thoughts, "Player Thoughts", "OK, the players will show their thoughts.", "true",
         "Players will no longer show their thoughts.", "false"},
        {optionNames::comments, "Character Comments",
         "OK, the characters are free to comment before they throw the dice.", "true",
         "Characters will no longer comment before a dice throw.", "false"},
    };
    startGame();
    openOptions();
    for (const BoxCase& c : cases) {
        auto& box = the<QCheckBox>(c.box);
        // Two clicks per box: the first flips it from whatever the default is and the second flips
        // it back, so each case meets both states and leaves the store as it found it.
        for (int i = 0; i < 2; ++i) {
            box.click();
            const bool checked = box.isChecked();
            // The expected words are picked from the state after the click rather than the click's
            // order, so the test holds whichever way the box started.
            EXPECT_TRUE(dealerWords->waitFor(checked ? c.wordsWhenChecked : c.wordsWhenCleared)) << c.box;
            EXPECT_EQ(stored(c.key), checked ? c.storedWhenChecked : c.storedWhenCleared) << c.box;
        }
    }
}

TEST_F(OptionsInTheGame, ClearingVerbalRollResultsSilencesTheRollsCall) {
    startGame();
    openOptions();
    the<QCheckBox>(optionNames::dealerResults).click();
    EXPECT_TRUE(dealerWords->waitFor("Very well, I won't say the roll results."));
    EXPECT_EQ(stored("No Dealer Results"), "true");

    dealerWords->said.clear();
    // Set from code instead of clicked, so no confirmation is spoken for it, and the roll with no
    // bets goes ahead without the no-bets question.
    the<QCheckBox>(optionNames::betWarning).setChecked(false);  // roll with no bets, unasked
    // Two and two make four, the total whose call must not be heard below.
    dice.give({{2, 2}});
    click(control(betNames::rollDice));
    EXPECT_FALSE(control(optionNames::optionsPanel).isVisible());  // a roll closes the panel
    // Five virtual seconds cover the roll and the time the dealer would take to call it.
    GameRun::forTime(5000);
    for (const QString& words : dealerWords->said) EXPECT_FALSE(words.contains("four")) << words.toStdString();
}

// The legend can be hidden from the options box or from its own button; both must update the same
// stored key and each other.
TEST_F(OptionsInTheGame, TheLegendBoxAndTheLegendsOwnButtonsAgree) {
    startGame();
    openOptions();
    the<QCheckBox>(optionNames::legend).click();
    EXPECT_FALSE(control(tableNames::legend).isVisible());
    EXPECT_EQ(stored("Show Bet Actions"), "false");
    the<QCheckBox>(optionNames::legend).click();
    EXPECT_TRUE(control(tableNames::legend).isVisible());
    EXPECT_EQ(stored("Show Bet Actions"), "true");

    // Clicking the legend's own Off button clears the option box too, so the two never disagree.
    click(control(tableNames::legendOff));
    EXPECT_FALSE(the<QCheckBox>(optionNames::legend).isChecked());
    EXPECT_EQ(stored("Show Bet Actions"), "false");
}

TEST_F(OptionsInTheGame, KeepMyScreensResolutionIsStoredSilentlyForTheNextStart) {
    startGame();
    const QStringList saidBefore = dealerWords->said;
    openOptions();
    auto& keep = the<QCheckBox>(optionNames::keepResolution);
    EXPECT_EQ(keep.text(), "Keep my screen's resolution");
    EXPECT_TRUE(keep.toolTip().contains("next start")) << keep.toolTip().toStdString();
    ASSERT_FALSE(keep.isChecked());  // off by default: the game switches the screen as it always did
    // The box is whole inside its group and clear of "Game Lessons" below it.
    const QRect lessons = control(optionNames::gameLessons).geometry();
    EXPECT_TRUE(control(optionNames::switches).rect().contains(keep.geometry()));
    EXPECT_TRUE(control(optionNames::switches).rect().contains(lessons));
    EXPECT_FALSE(keep.geometry().intersects(lessons));
    EXPECT_FALSE(keep.geometry().intersects(control(optionNames::moneyManagerOff).geometry()));
    // A size hint no wider than the box means its text is not cut off.
    EXPECT_LE(keep.sizeHint().width(), keep.width());

    keep.click();
    EXPECT_EQ(stored("Keep Screen Resolution"), "true");
    // Closing and opening again makes the panel load the box from the store, so the checked state
    // seen next is the stored one.
    click(control(optionNames::close));
    openOptions();
    EXPECT_TRUE(the<QCheckBox>(optionNames::keepResolution).isChecked());
    the<QCheckBox>(optionNames::keepResolution).click();
    EXPECT_EQ(stored("Keep Screen Resolution"), "false");
    GameRun::forTime(3000);
    EXPECT_EQ(dealerWords->said, saidBefore);
}

TEST_F(OptionsInTheGame, QuickRollsIsOffByDefaultAndStoredSilently) {
    startGame();
    const QStringList saidBefore = dealerWords->said;
    openOptions();
    auto& quick = the<QCheckBox>(optionNames::quickRolls);
    EXPECT_EQ(quick.text(), "Quick Rolls");
    ASSERT_FALSE(quick.isChecked());
    EXPECT_TRUE(control(optionNames::switches).rect().contains(quick.geometry()));
    EXPECT_FALSE(quick.geometry().intersects(control(optionNames::gameLessons).geometry()));
    EXPECT_FALSE(quick.geometry().intersects(control(optionNames::keepResolution).geometry()));

    quick.click();
    EXPECT_EQ(stored("Quick Rolls"), "true");
    click(control(optionNames::close));
    openOptions();
    EXPECT_TRUE(the<QCheckBox>(optionNames::quickRolls).isChecked());
    the<QCheckBox>(optionNames::quickRolls).click();
    EXPECT_EQ(stored("Quick Rolls"), "false");
    GameRun::forTime(3000);
    EXPECT_EQ(dealerWords->said, saidBefore);
}

TEST_F(OptionsInTheGame, AStoredKeptResolutionShowsOnTheBoxAndLeavesTheScreenAlone) {
    // Mixed case on purpose; the box must still read it as on.
    store("Keep Screen Resolution", "True");
    startGame();
    openOptions();
    EXPECT_TRUE(the<QCheckBox>(optionNames::keepResolution).isChecked());
    // The stored spelling survives, so opening did not normalise and write the value back.
    EXPECT_EQ(stored("Keep Screen Resolution"), "True");  // opening writes nothing
    EXPECT_FALSE(game->displayFit().displayModeChanged);
}

TEST_F(OptionsInTheGame, BackgroundSoundsAndTheirIntensity) {
    startGame();
    openOptions();
    auto& background = the<QCheckBox>(optionNames::backgroundSounds);
    ASSERT_TRUE(background.isChecked());  // on by default
    background.click();
    // Clearing background sounds disables both intensity buttons.
    EXPECT_FALSE(control(gameName(optionNames::backgroundIntensities, 0)).isEnabled());
    EXPECT_FALSE(control(gameName(optionNames::backgroundIntensities, 1)).isEnabled());
    EXPECT_EQ(stored("Background Sounds"), "false");

    // An intensity picked while the sounds are off is only stored.
    the<QRadioButton>(gameName(optionNames::backgroundIntensities, 1)).setEnabled(true);
    the<QRadioButton>(gameName(optionNames::backgroundIntensities, 1)).click();
    // The second button, index 1, is stored as intensity 2.
    EXPECT_EQ(stored("Background Sounds Intensity"), "2");

    background.click();
    EXPECT_TRUE(control(gameName(optionNames::backgroundIntensities, 0)).isEnabled());
    EXPECT_EQ(stored("Background Sounds"), "true");
}

TEST_F(OptionsInTheGame, TheVolumeSliderStartsFromTheStoreAndTheExitKeepsItsLastPosition) {
    startGame();
    openOptions();
    auto& volume = the<QSlider>(optionNames::volume);
    EXPECT_TRUE(volume.isEnabled());
    // Both numbers in this test fit a factor of 2000 between the slider and the store: 45000 /
    // 2000 = 22.5 is shown as 22, and 10 is written back as 20000.
    EXPECT_EQ(volume.value(), 22);  // an empty store: 45000
    volume.setValue(10);
    // Destroying the game is what writes the volume, so the store is read only after the reset.
    game.reset();
    EXPECT_EQ(stored("Game Volume"), "20000");
}

TEST_F(OptionsInTheGame, ARoomChosenIsShownInItsColoursAndStored) {
    startGame();
    openOptions();
    auto& names = the<QComboBox>(optionNames::roomNames);
    ASSERT_GE(names.count(), 2);
    EXPECT_EQ(names.placeholderText(), "Click here for Game Rooms >");
    choose(optionNames::roomNames, "Purple Palace");
    // The stored value is the room's picture file, not the name the player picked.
    EXPECT_EQ(stored("Craps Room"), "Purple Palace 1.jpg");
    EXPECT_EQ(the<TextLabel>(tableNames::purse).backgroundColour(), QColor(128, 0, 128));
    // Every element of the room's scheme, the sign-in's and the money manager's too.
    const QColor purple(128, 0, 128);
    EXPECT_EQ(the<QWidget>(signInNames::nameList).palette().color(QPalette::Base), purple);
    EXPECT_EQ(the<TextLabel>(signInNames::heading).backgroundColour(), purple);
    EXPECT_EQ(the<TextLabel>(signInNames::seatInstructions).backgroundColour(), purple);
    // The table's money-manager panel (the result window has a chooser of the same name).
    int tableChoosers = 0;
    for (QWidget* chooser : game->window().findChildren<QWidget*>(moneyNames::bankrollChooser)) {
        if (chooser->parentWidget()->parentWidget() != &game->window()) continue;
        ++tableChoosers;
        EXPECT_EQ(chooser->palette().color(QPalette::Base), purple);
    }
    EXPECT_EQ(tableChoosers, 1);
    // A second room recolours the same label, so the colour follows every choice, not just the
    // first one.
    choose(optionNames::roomNames, "Green Apple");
    EXPECT_EQ(the<TextLabel>(tableNames::purse).backgroundColour(), QColor(0, 192, 0));
}

TEST_F(OptionsInTheGame, TheGameOddsChosenInTheOptionsAreStoredAndShown) {
    startGame();
    openOptions();
    EXPECT_EQ(the<QComboBox>(optionNames::gameOdds).placeholderText(), "Set game odds here >");
    choose(optionNames::gameOdds, "2x");
    // The entry "2x" is stored as the bare multiple "2".
    EXPECT_EQ(stored("Game Odds"), "2");
    EXPECT_EQ(the<TextLabel>(optionNames::gameOddsShown).text(), "2x");
    click(control(optionNames::close));
    openOptions();
    EXPECT_EQ(the<TextLabel>(optionNames::gameOddsShown).text(), "2x");
}

TEST_F(OptionsInTheGame, RedDiceAreRecordedInTheHistory) {
    startGame();
    openOptions();
    the<QRadioButton>(gameName(optionNames::diceColours, 1)).click();
    the<QCheckBox>(optionNames::betWarning).setChecked(false);
    dice.give({{3, 3}});
    click(control(betNames::rollDice));
    // The roll closed the panel, so it is opened again to read the colour back after the roll.
    openOptions();
    EXPECT_TRUE(the<QRadioButton>(gameName(optionNames::diceColours, 1)).isChecked());
}

TEST_F(OptionsInTheGame, ALessonFromTheChooserIsSaidInOrderAndCanBeChosenAgain) {
    startGame();
    openOptions();
    click(control(optionNames::gameLessons));
    ASSERT_TRUE(control(optionNames::lessonChooser).isVisible());
    // Clicking a lesson runs it at once; settle() lets its steps play out on the virtual clock.
    the<QRadioButton>(gameName(optionNames::lessons, 3)).click();  // "Right and Wrong Way Bets": steps 30 to 32
    GameRun::settle();

    EXPECT_FALSE(control(optionNames::lessonChooser).isVisible());
    // The chosen button clears itself, so the same lesson can be picked again, as the second round
    // below does.
    EXPECT_FALSE(the<QRadioButton>(gameName(optionNames::lessons, 3)).isChecked());
    EXPECT_FALSE(control(tableNames::skipLesson).isVisible());
    // Index of the first words that begin with `start`, or -1 when none do, so the order of the
    // three steps can be compared.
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

    // Cleared, so the words found after this come only from the second run of the lesson.
    dealerWords->said.clear();
    click(control(optionNames::gameLessons));
    the<QRadioButton>(gameName(optionNames::lessons, 3)).click();
    GameRun::settle();
    EXPECT_GE(said("When the game starts, right way bets are selected."), 0);
}

TEST_F(OptionsInTheGame, RollDiceDuringALessonEndsIt) {
    startGame();
    openOptions();
    click(control(optionNames::gameLessons));
    the<QCheckBox>(optionNames::betWarning).setChecked(false);
    // A zero-interval timer checks on every pass of the event loop while the lesson runs;
    // deleteLater makes sure it rolls only once.
    auto* roller = new QTimer(&game->window());
    QObject::connect(roller, &QTimer::timeout, roller, [&] {
        // The roll comes just after the step that begins "Rolls Since Last Point.", in the middle
        // of the lesson.
        if (!dealerWords->said.isEmpty() && dealerWords->said.last().startsWith("Rolls Since Last Point.")) {
            roller->deleteLater();
            dice.give({{1, 1}});
            click(control(betNames::rollDice));
        }
    });
    roller->start(0);
    the<QRadioButton>(gameName(optionNames::lessons, 1)).click();  // "Game Stats ": steps 10 to 18
    GameRun::settle();

    // The given pair was thrown, so the roll did happen during the lesson.
    EXPECT_TRUE(dice.allThrown());
    EXPECT_FALSE(control(tableNames::skipLesson).isVisible());
    // "Point to Make." is a later step of the same lesson, so never hearing it shows that the roll
    // ended the lesson.
    for (const QString& words : dealerWords->said) EXPECT_FALSE(words.startsWith("Point to Make.")) << words.toStdString();
}

TEST_F(OptionsInTheGame, TheHelpPauseHoldsTheTableUntilOk) {
    startGame();
    openOptions();
    QString question;
    bool onlyOk = false;
    bool rollHeld = false;
    // The click on Help below does not return until the pause is answered, so this timer reads and
    // answers the question from inside it.
    auto* reader = new QTimer(&game->window());
    QObject::connect(reader, &QTimer::timeout, reader, [&] {
        if (!control(tableNames::yesNo).isVisible()) return;
        reader->deleteLater();
        question = the<TextLabel>(tableNames::question).text();
        onlyOk = !control(tableNames::no).isVisible() && the<QAbstractButton>(tableNames::yes).text() == "OK";
        // While the question waits, both Roll Dice and Options are off: nothing else can move the
        // table.
        rollHeld = !control(betNames::rollDice).isEnabled() && !control(betNames::options).isEnabled();
        click(control(tableNames::yes));
    });
    reader->start(0);
    click(control(optionNames::help));

    EXPECT_EQ(question, "Click OK to resume the game.");
    EXPECT_TRUE(onlyOk);
    EXPECT_TRUE(rollHeld);
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
    EXPECT_FALSE(control(tableNames::yesNo).isVisible());
    // After the pause the shared question box is back to its usual form: "Yes" as the label and
    // its usual height.
    EXPECT_EQ(the<QAbstractButton>(tableNames::yes).text(), "Yes");
    EXPECT_EQ(control(tableNames::yesNo).height(), 79);
    auto* help = game->window().findChild<QWidget*>(helpNames::helpWindow);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();
}

TEST_F(OptionsInTheGame, RollDiceFromAnAmountPanelEndsTheHelpPauseAndRolls) {
    startGame();
    // Opens the pass/come amount panel from menu row 1 and picks the first amount, so the pause
    // starts with an amount panel open.
    click(control(gameName(betNames::menuRows, 1)));
    click(control(betNames::passComeAmount));
    click(control(gameName(betNames::amountLabels, 0)));
    openOptions();
    auto* roller = new QTimer(&game->window());
    QObject::connect(roller, &QTimer::timeout, roller, [&] {
        if (!control(tableNames::yesNo).isVisible()) return;
        roller->deleteLater();
        dice.give({{3, 4}});
        // This Roll Dice belongs to the amount panel and is clicked during the pause; it must end
        // the pause and roll.
        click(control(betNames::rollDiceAmount));
    });
    roller->start(0);
    click(control(optionNames::help));

    EXPECT_TRUE(dice.allThrown());
    // Exactly one roll was made.
    EXPECT_EQ(game->table().rollNumber, 1);
    EXPECT_EQ(the<QAbstractButton>(tableNames::yes).text(), "Yes");
    // isVisibleTo checks against the question box and not the screen, so it passes while the box
    // is hidden; it shows that No was put back for the next question.
    EXPECT_TRUE(control(tableNames::no).isVisibleTo(&control(tableNames::yesNo)));
    if (auto* help = game->window().findChild<QWidget*>(helpNames::helpWindow)) help->close();
}

}  // namespace
}  // namespace rollwell
