// The roll history window over a short game played on the rules: its
// controls, each roll's values for the seat chosen, its modal wait, and the
// rolls saved in the file the player chooses.
#include "history/qt/history_window.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bet_slots.h"
#include "history/history_page.h"
#include "history/qt/bankroll_chart.h"
#include "history/qt/history_window_host.h"
#include "history/qt/rolls_file.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"
#include "money/money_fixture.h"
#include "money/temp_folder.h"
#include "history/qt/history_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

// Each face of each colour is a plain square of its own colour, so the
// picture shown tells which face and which set it came from.
QColor faceColour(int face, bool red) {
    // Green grows by 30 per pip, so face 1 gives 30 and face 6 gives 180. Red is 200 in the red
    // set and blue is 200 in the other, so no two faces of either set share a colour.
    return red ? QColor(200, 30 * face, 0) : QColor(0, 30 * face, 200);
}

// The fixture is itself the window's host and sound player, so every die picture, seat name and
// sound the window asks for comes from this class.
class HistoryWindowTest : public MoneyTable, public HistoryWindowHost, public SoundEffectPlayer {
protected:
    HistoryWindowTest() {
        owner.resize(1024, 768);
        // The window is given the fixture's history and table, with the fixture as its host.
        window = new HistoryWindow(history, table, *this);
    }

    // HistoryWindowHost
    QWidget& historyOwner() override { return owner; }
    QPixmap dieFace(int face, bool red) override {
        QPixmap square(38, 38);
        square.fill(faceColour(face, red));
        return square;
    }
    // The human seat is named "Ann", and any other seat is "Player " followed by its number.
    std::string seatName(int seat) override { return seat == human ? "Ann" : "Player " + std::to_string(seat); }
    SoundEffectPlayer& soundEffects() override { return *this; }
    // Records each sound asked for, so tests can compare the exact sequence played.
    void playSoundEffect(SoundEffect effect) override { sounds.push_back(effect); }

    // Opens the window as the "History" button does; `whileOpen` runs while
    // it is up, then OK closes it unless `whileOpen` did.
    void openWindow(const std::function<void()>& whileOpen) {
        // When there is no history to show, the ASSERT returns from openWindow before the window
        // opens.
        ASSERT_TRUE(openHistory(history, table));
        window->open();
        whileOpen();
        // Clicks OK only if whileOpen left the window up, so every call ends with the window
        // closed.
        if (window->isVisible()) click(window->ok());
        EXPECT_FALSE(window->isVisible());
    }

    QString text(HistoryForm::Value value) { return window->value(value).text(); }
    QString text(HistoryForm::List list) { return window->list(list).text(); }
    // Samples one pixel inside the 38-pixel square. Each face is a single colour, so that pixel
    // identifies both the face and the set.
    QColor dieShown(int index) { return window->die(index).picture().toImage().pixelColor(16, 20); }
    // A click on the button's round mark, which takes the click whatever the length of its name.
    void clickSeat(int seat) {
        QRadioButton& button = window->seatButton(seat);
        // x 8 at half height is where the radio mark sits, whatever the length of the button's
        // text.
        const QPointF mark(8, button.height() / 2.0);
        testing::press(button, mark);
        testing::release(button, mark);
    }

    // +10 with red dice, -5 (and -8 for seat 3), +20.
    void playThreeRolls() {
        // Set before the first roll so that only that roll is recorded with red dice.
        recorder.redDice = true;
        bet(slot::comeBox, 10);
        playRoll(table, 3, 4);
        recorder.redDice = false;
        bet(slot::comeBox, 5);
        // Seat 3 bets only on this roll. Dice 1 and 2 make 3, so the human's $5 and seat 3's $8
        // both lose.
        bet(slot::comeBox, 8, 3);
        playRoll(table, 1, 2);
        bet(slot::comeBox, 20);
        // Running totals: the human has 10, then 5, then 25, and seat 3 has 0, then -8, then -8.
        playRoll(table, 5, 6);
    }

    GameClock::VirtualTime clock;
    QWidget owner;
    HistoryWindow* window;
    std::vector<SoundEffect> sounds;
};

TEST_F(HistoryWindowTest, EveryControlStandsAtItsPlace) {
    struct Place {
        QString name;
        QRect place;  // in its parent
    };
    const Place places[] = {
        {historyNames::rollSlider, {56, 2, 131, 21}},
        {historyNames::roll, {190, 2, 29, 23}},
        {gameName(historyNames::dice, 0), {322, 44, 33, 40}},
        {gameName(historyNames::dice, 1), {368, 44, 33, 40}},
        {gameName(historyNames::values, 0), {90, 64, 80, 21}},
        {gameName(historyNames::values, 1), {280, 54, 36, 21}},
        {gameName(historyNames::values, 2), {466, 64, 80, 21}},
        {historyNames::seatName, {434, 2, 170, 23}},
        {historyNames::ok, {608, 0, 51, 27}},
        {historyNames::saveRolls, {586, 50, 73, 27}},
        {gameName(historyNames::lists, 0), {14, 106, 207, 103}},
        {gameName(historyNames::lists, 1), {222, 106, 223, 103}},
        {gameName(historyNames::lists, 2), {446, 106, 195, 103}},
        {historyNames::players, {16, 214, 623, 25}},
    };
    // The ASSERT stops at the first missing control, before geometry is read through a null
    // pointer.
    for (const Place& p : places) {
        auto* control = window->findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name.toStdString();
        EXPECT_EQ(control->geometry(), p.place) << p.name.toStdString();
    }
    // Left edges within the players strip; the gaps between them are not all equal.
    const int seatLefts[] = {8, 106, 202, 316, 414, 512};
    for (int seat = 1; seat <= seatCount; ++seat) {
        auto* button = window->findChild<QRadioButton*>(gameName(historyNames::playerButtons, seat));
        ASSERT_NE(button, nullptr) << seat;
        EXPECT_EQ(button->parent()->objectName(), historyNames::players);
        EXPECT_EQ(button->x(), seatLefts[seat - 1]);
    }

    EXPECT_EQ(window->objectName(), historyNames::historyWindow);
    // The bankroll chart's strip lies below the seat buttons.
    EXPECT_EQ(window->minimumSize(), QSize(659, 376));
    // The minimum and maximum sizes are the same, so the window cannot be resized.
    EXPECT_EQ(window->maximumSize(), QSize(659, 376));
    EXPECT_EQ(window->chart().geometry(), QRect(14, 244, 627, 128));
    EXPECT_EQ(window->slider().minimum(), 1);
    EXPECT_EQ(window->slider().pageStep(), 10);
    EXPECT_EQ(window->ok().text(), "OK");
    EXPECT_EQ(window->saveRolls().text(), "Save Rolls");

    QStringList captions;
    for (const TextLabel* label : window->findChildren<TextLabel*>()) captions << label->text();
    // The captions must appear exactly as spelled here.
    for (const char* caption :
         {"Select a Dice Roll to watch", "Results All Rolls ", "Point Rolled", "Restults This Roll",
          "History for this Player", "Bets in Play", "Bets Won", "Bets Lost"})
        EXPECT_TRUE(captions.contains(caption)) << caption;

    // White on blue, on green and on dark red, for reading only.
    const QColor backgrounds[] = {{0, 0, 160}, {0, 112, 0}, {128, 0, 0}};
    // The cast takes List values 0, 1 and 2 as the three lists, in the order of backgrounds.
    for (int i = 0; i < 3; ++i) {
        const TextBox& list = window->list(static_cast<HistoryForm::List>(i));
        EXPECT_TRUE(list.isReadOnly());
        EXPECT_EQ(list.textColour(), QColor(Qt::white));
        EXPECT_EQ(list.backgroundColour(), backgrounds[i]);
        EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
}

TEST_F(HistoryWindowTest, TheBankrollChartFollowsTheSeatAndTheRollChosen) {
    playThreeRolls();
    const auto totals = [this] {
        std::vector<std::string> shown;
        // One running total per roll, as the chart holds them for the seat shown.
        for (const RunningResult& r : window->chart().results()) shown.push_back(r.total.plainText());
        return shown;
    };
    std::vector<std::string> human, seat3;
    int shownRoll = 0;
    openWindow([&] {
        human = totals();
        clickSeat(3);
        seat3 = totals();
        window->slider().setValue(2);
        shownRoll = window->chart().shownRoll();
    });
    // Seat 3 shows 0 at roll 1, before its only bet, and -8 after it.
    EXPECT_EQ(human, (std::vector<std::string>{"10", "5", "25"}));
    EXPECT_EQ(seat3, (std::vector<std::string>{"0", "-8", "-8"}));
    EXPECT_EQ(shownRoll, 2);
}

TEST_F(HistoryWindowTest, OpensModallyAtTheTopOfTheScreenAtTheLastRollForTheHuman) {
    playThreeRolls();
    bool modal = false;
    QPoint place;
    int maximum = 0;
    int value = 0;
    bool humanChosen = false;
    openWindow([&] {
        // Checked while the window is up, since it is modal only while open.
        modal = QApplication::activeModalWidget() == window;
        // Measured from the screen's top-left corner, so the check does not depend on where that
        // screen sits.
        place = window->pos() - window->screen()->geometry().topLeft();
        maximum = window->slider().maximum();
        value = window->slider().value();
        humanChosen = window->seatButton(human).isChecked() && window->shownSeat() == human;
    });
    EXPECT_TRUE(modal);
    EXPECT_EQ(place, QPoint(182, 85));
    // Three rolls were played, so the slider's maximum is 3 and it opens at the last roll.
    EXPECT_EQ(maximum, 3);
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(humanChosen);
}

TEST_F(HistoryWindowTest, EachRollShowsItsDiceInTheirColourTheTotalAndTheSeatsResults) {
    playThreeRolls();
    struct Shown {
        int roll;
        int die1, die2;
        bool red;
        const char* running;
        const char* point;
        const char* result;
        const char* inPlay;
        const char* won;
        const char* lost;
    };
    // Roll 1: 3+4=7 wins $10. Roll 2: 1+2=3 loses $5, for a running $5. Roll 3: 5+6=11 wins $20,
    // for a running $25.
    const Shown expected[] = {
        {1, 3, 4, true, "$10", "7", "$10", "Pass\\Come Line Bet --- ($10.00)\n", "Pass Line - $10.00 (Bet - $10.00)\n",
         ""},
        {2, 1, 2, false, "$5", "3", "$-5", "Pass\\Come Line Bet --- ($5.00)\n", "", "Pass Line - $5.00\n"},
        {3, 5, 6, false, "$25", "11", "$20", "Pass\\Come Line Bet --- ($20.00)\n",
         "Pass Line - $20.00 (Bet - $20.00)\n", ""},
    };
    openWindow([&] {
        // Visits the last roll first and then the others out of order, so each page comes from
        // setting the slider, not from stepping.
        for (int k : {3, 1, 2}) {
            const Shown& e = expected[k - 1];
            SCOPED_TRACE(k);
            window->slider().setValue(k);
            EXPECT_EQ(window->roll().text(), QString::number(k));
            EXPECT_EQ(dieShown(0), faceColour(e.die1, e.red));
            EXPECT_EQ(dieShown(1), faceColour(e.die2, e.red));
            EXPECT_EQ(text(HistoryForm::resultsAllRolls), e.running);
            EXPECT_EQ(text(HistoryForm::pointRolled), e.point);
            EXPECT_EQ(text(HistoryForm::resultsThisRoll), e.result);
            EXPECT_EQ(text(HistoryForm::betsInPlay), e.inPlay);
            EXPECT_EQ(text(HistoryForm::betsWon), e.won);
            EXPECT_EQ(text(HistoryForm::betsLost), e.lost);
        }
    });
}

TEST_F(HistoryWindowTest, ASeatButtonShowsThatSeatsHistoryWithItsName) {
    playThreeRolls();
    struct SeatSeen {
        QString name;
        QColor nameColour;
        QString running, inPlay, won, lost;
    };
    std::vector<SeatSeen> seen;
    QColor humanButton, otherButton;
    openWindow([&] {
        // Read before any seat is clicked.
        humanButton = window->seatButton(human).palette().color(QPalette::WindowText);
        otherButton = window->seatButton(4).palette().color(QPalette::WindowText);
        window->slider().setValue(2);
        for (int seat : {3, 5, human}) {
            // Cleared before each seat so that each click's sound is checked alone.
            sounds.clear();
            clickSeat(seat);
            EXPECT_EQ(sounds, std::vector<SoundEffect>{SoundEffect::min}) << seat;
            EXPECT_EQ(window->shownSeat(), seat);
            seen.push_back({window->seatName().text(), window->seatName().textColour(),
                            text(HistoryForm::resultsAllRolls), text(HistoryForm::betsInPlay),
                            text(HistoryForm::betsWon), text(HistoryForm::betsLost)});
        }
    });
    // The human's button text is dark red (128, 0, 0), while the seat name label uses (192, 0, 0).
    EXPECT_EQ(humanButton, QColor(128, 0, 0));
    EXPECT_EQ(otherButton, QColor(Qt::black));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "Player 3");
    EXPECT_EQ(seen[0].nameColour, QColor(Qt::black));
    EXPECT_EQ(seen[0].running, "$-8");
    EXPECT_EQ(seen[0].lost, "Pass Line - $8.00\n");
    // A seat without bets at that roll.
    EXPECT_EQ(seen[1].name, "Player 5");
    // At roll 2, seat 5 has a running total of $0.
    EXPECT_EQ(seen[1].running, "$0");
    EXPECT_EQ(seen[1].inPlay, "No bets in play");
    EXPECT_EQ(seen[1].won, "");
    EXPECT_EQ(seen[1].lost, "");
    EXPECT_EQ(seen[2].name, "Ann");
    EXPECT_EQ(seen[2].nameColour, QColor(192, 0, 0));
    EXPECT_EQ(seen[2].running, "$5");
}

TEST_F(HistoryWindowTest, OkAndTheWindowsOwnCloseBothClickAndEndTheWait) {
    playThreeRolls();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"OK", [this] { click(window->ok()); }},
        {"close button", [this] { window->close(); }},
    };
    for (const auto& [way, closeIt] : ways) {
        SCOPED_TRACE(way);
        sounds.clear();
        bool openedWithAClick = false;
        openWindow([&] {
            // Opening chooses the human's seat, which plays one min. The list is then cleared so
            // that only the closing sound remains.
            openedWithAClick = sounds == std::vector<SoundEffect>{SoundEffect::min};
            sounds.clear();
            closeIt();
        });
        EXPECT_TRUE(openedWithAClick);  // the human's seat is chosen as it opens
        // Each way of closing plays exactly one min.
        EXPECT_EQ(sounds, std::vector<SoundEffect>{SoundEffect::min});
    }
}

TEST_F(HistoryWindowTest, OpenedAgainItFollowsTheNewLastRollAndTheHumansSeat) {
    playThreeRolls();
    // Seat 3 is chosen before closing, so the next opening must switch back to the human.
    openWindow([&] { clickSeat(3); });
    bet(slot::comeBox, 10);
    // 6+1=7 wins $10, moving the human's running total from $25 to $35 at roll 4.
    playRoll(table, 6, 1);
    int value = 0;
    int seat = 0;
    QString running;
    openWindow([&] {
        value = window->slider().value();
        seat = window->shownSeat();
        running = text(HistoryForm::resultsAllRolls);
    });
    EXPECT_EQ(value, 4);
    EXPECT_EQ(seat, human);
    EXPECT_EQ(running, "$35");
}

// The save dialog's part taken by the test: each question is counted, with
// the window it was asked over, and answered with `answer` (an empty one is
// the player's Cancel).
struct FileAnswers {
    // Counts how many times the save question was asked.
    int asked = 0;
    QWidget* over = nullptr;
    QString answer;
    void takeQuestionsOf(HistoryWindow& window) {
        // Replaces the file question with this lambda. chosen is called only for a non-empty
        // answer, so an empty answer behaves as Cancel.
        window.askForFileWith([this](QWidget& parent, std::function<void(const QString&)> chosen) {
            ++asked;
            over = &parent;
            if (!answer.isEmpty()) chosen(answer);
        });
    }
};

QString pathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

TEST_F(HistoryWindowTest, SaveRollsWritesTheDiceOfTheGameSoFarInTheFileChosen) {
    playThreeRolls();
    TempFolder folder;
    FileAnswers files;
    // The file name contains a space.
    files.answer = pathText(folder.path() / "my game.csv");
    files.takeQuestionsOf(*window);
    bool stillOpen = false;
    std::vector<SoundEffect> clicked;
    openWindow([&] {
        sounds.clear();
        click(window->saveRolls());
        clicked = sounds;
        // Saving must leave the window open.
        stillOpen = window->isVisible();
    });
    EXPECT_EQ(files.asked, 1);
    EXPECT_EQ(files.over, window);
    EXPECT_EQ(clicked, std::vector<SoundEffect>{SoundEffect::min});
    EXPECT_TRUE(stillOpen);
    // A header line, then one line per roll giving its number and both dice.
    EXPECT_EQ(fileBytes(folder.path() / "my game.csv"), "roll,die1,die2\n1,3,4\n2,1,2\n3,5,6\n");
    // A save that succeeds shows no message box.
    EXPECT_TRUE(window->findChildren<QMessageBox*>().isEmpty());

    // Cancelled, nothing is written.
    files.answer.clear();
    // The answer is now empty, so the question is asked but nothing is written.
    openWindow([&] { click(window->saveRolls()); });
    EXPECT_EQ(files.asked, 2);
    // Only "my game.csv" is in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(HistoryWindowTest, WithoutARollThereIsNothingToSave) {
    FileAnswers files;
    files.takeQuestionsOf(*window);
    window->open();
    // With no rolls Save Rolls is disabled, so the click below asks nothing.
    EXPECT_FALSE(window->saveRolls().isEnabled());
    click(window->saveRolls());
    EXPECT_EQ(files.asked, 0);
    // Closes the window opened directly with open, without openHistory.
    click(window->ok());

    playThreeRolls();
    openWindow([&] { EXPECT_TRUE(window->saveRolls().isEnabled()); });
}

TEST_F(HistoryWindowTest, ARollsFileThatCannotBeWrittenIsToldWithoutHoldingTheGameAndLosesNothing) {
    playThreeRolls();
    TempFolder folder;
    // A folder named taken.csv, with a file inside it, occupies the path the second save writes
    // to.
    std::filesystem::create_directory(folder.path() / "taken.csv");
    putFileBytes(folder.path() / "taken.csv" / "inside", "kept");
    struct Place {
        const char* name;
        std::filesystem::path file;
        const char* problem;
    };
    const Place places[] = {
        {"its folder gone", folder.path() / "gone" / "rolls.csv", "(its folder is not there)"},
        {"a folder in its place", folder.path() / "taken.csv", "(Is a directory)"},
    };
    FileAnswers files;
    files.takeQuestionsOf(*window);
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        files.answer = pathText(place.file);
        openWindow([&] {
            click(window->saveRolls());
            const QList<QMessageBox*> boxes = window->findChildren<QMessageBox*>();
            ASSERT_EQ(boxes.size(), 1);
            QMessageBox& box = *boxes.front();
            EXPECT_TRUE(box.isVisible());
            // Window-modal, so it blocks only the history window and not the rest of the game.
            EXPECT_EQ(box.windowModality(), Qt::WindowModal);
            EXPECT_EQ(box.windowTitle(), "Save Rolls");
            EXPECT_TRUE(box.text().contains(pathText(place.file))) << box.text().toStdString();
            EXPECT_TRUE(box.text().contains(place.problem)) << box.text().toStdString();
            box.accept();
        });
        // Processing events lets the closed box delete itself before it is counted.
        GameRun::events();  // the box deletes itself once closed
        EXPECT_TRUE(window->findChildren<QMessageBox*>().isEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "gone"));
    EXPECT_EQ(fileBytes(folder.path() / "taken.csv" / "inside"), "kept");
    // The failed saves created nothing, so taken.csv is still the only entry in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // Saved somewhere else, the same rolls are all there.
    files.answer = pathText(folder.path() / "rolls.csv");
    // Saving after the failures still writes all three rolls.
    openWindow([&] { click(window->saveRolls()); });
    EXPECT_EQ(fileBytes(folder.path() / "rolls.csv"), "roll,die1,die2\n1,3,4\n2,1,2\n3,5,6\n");
}

// Sets an environment variable for one test, putting back what was there.
class EnvironmentValue {
public:
    // Records whether the variable was set and what it held before overwriting it.
    EnvironmentValue(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentValue() {
        // Restores the old value if there was one, and otherwise removes the variable, so one that
        // was absent before is absent after.
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(RollsFileDialog, AsksToSaveRollsCsvInTheDocumentsFolderOrElseAtHome) {
    TempFolder home;
    const QString homeText = pathText(home.path());
    // HOME and XDG_CONFIG_HOME point into a temporary folder, so the dialog's default folder lies
    // inside it.
    const EnvironmentValue homeSet("HOME", QFile::encodeName(homeText));
    const EnvironmentValue configSet("XDG_CONFIG_HOME", QFile::encodeName(homeText + "/.config"));
    QWidget owner;
    // The home pass runs first and the documents pass second, because Documents is created in the
    // second pass and never removed.
    for (const bool documents : {false, true}) {
        SCOPED_TRACE(documents ? "documents" : "home");
        if (documents) std::filesystem::create_directory(home.path() / "Documents");
        // The dialog is made but never shown, and unique_ptr deletes it at the end of each pass.
        const std::unique_ptr<QFileDialog> dialog(makeRollsFileDialog(owner));
        const QString folder = documents ? homeText + "/Documents" : homeText;
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->directory().absolutePath(), folder);
        // The suggested file is rolls.csv in the expected folder.
        EXPECT_EQ(dialog->selectedFiles(), QStringList{folder + "/rolls.csv"});
        EXPECT_EQ(dialog->defaultSuffix(), "csv");
        // Replacing a file is asked by askBeforeReplacing, not in Qt's box that holds the game.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    }
}

TEST(RollsFileReplacing, AFileAlreadyThereIsReplacedOnlyOnThePlayersYes) {
    struct Case {
        const char* name;
        bool there;
        QMessageBox::StandardButton answer;  // NoButton: no question asked
        bool replaced;
    };
    // A missing file is written without a question. An existing one is replaced only on Yes.
    const Case cases[] = {
        {"a new file", false, QMessageBox::NoButton, true},
        {"replaced", true, QMessageBox::Yes, true},
        {"kept", true, QMessageBox::No, false},
    };
    TempFolder folder;
    const QString file = pathText(folder.path() / "rolls.csv");
    QWidget owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets up the file afresh: "old" is written when the file should be there, and
        // the file is removed otherwise.
        if (c.there) putFileBytes(folder.path() / "rolls.csv", "old");
        else std::filesystem::remove(folder.path() / "rolls.csv");
        bool replaced = false;
        // The callback marks the replacement, and only runs when replacing goes ahead.
        askBeforeReplacing(owner, file, [&] { replaced = true; });
        const QList<QMessageBox*> boxes = owner.findChildren<QMessageBox*>();
        // No box for a new file, and exactly one box when a file is already there.
        ASSERT_EQ(boxes.size(), c.answer == QMessageBox::NoButton ? 0 : 1);
        if (!boxes.isEmpty()) {
            QMessageBox& box = *boxes.front();
            EXPECT_TRUE(box.isVisible());
            EXPECT_EQ(box.windowModality(), Qt::WindowModal);
            EXPECT_TRUE(box.text().contains(file)) << box.text().toStdString();
            // No is the default button, so Enter keeps the existing file.
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
            EXPECT_FALSE(replaced);  // nothing waits for the answer
            box.button(c.answer)->click();
            // Processing events lets the answer reach the callback and lets the box delete itself.
            GameRun::events();
        }
        EXPECT_EQ(replaced, c.replaced);
        // Once answered, the box is gone from the owner.
        EXPECT_TRUE(owner.findChildren<QMessageBox*>().isEmpty());
    }
}

}  // namespace
}  // namespace rollwell
