/*
 * Drives the Qt sign-in controller through the widgets it builds on a fake host's table widget,
 * checking layout, captions, the flashing name box, sign-in by keyboard and by pointer, removal
 * from the list, seat choice and the two ways back. Each test opens the controller itself, finds
 * controls by object name under the table widget, sends key events to the name box or the list,
 * and clicks through the pointer helpers. A virtual game clock steps the one-second flash timer
 * without real waiting. The fake host records sounds, speech, settings, panel shows and chip
 * positions, and the checks read those records.
 */
#include "signin/qt/sign_in_controller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <stdexcept>

#include <gtest/gtest.h>

#include "fake_sign_in_host.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "kit/qt/widgets/turned_text.h"
#include "signin/name_box.h"
#include "signin/qt/name_box.h"
#include "signin/qt/sign_in_control_names.h"

namespace rollwell::testing {
namespace {

// The sign-in on a shown table, opened as the start-up ends.
class SignInOnTheTable : public ::testing::Test {
protected:
    // Declared first, so member order builds the virtual clock before the host and controller and
    // destroys it after them.
    GameClock::VirtualTime virtualTime;
    FakeSignInHost host;
    // Built from the host, which member order constructs before it.
    SignInController signIn{host};

    // Qt reports a child as visible only when every ancestor is shown too, so without showing the
    // table every shows() check would read false.
    void SetUp() override { host.tableWidget.show(); }

    // findChild searches all descendants and returns null when the name is absent or the type does
    // not match, so throwing makes a missing or wrongly typed control fail the test with its name
    // instead of dereferencing null.
    template <class Control = QWidget>
    Control& control(const QString& name) {
        auto* found = host.tableWidget.findChild<Control*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    bool shows(const QString& name) { return control(name).isVisible(); }
    // Maps the control's own origin through any nested panels into table coordinates, so the
    // expected places do not depend on which panel holds the control.
    QRect placeOf(const QString& name) {
        QWidget& widget = control(name);
        return QRect(widget.mapTo(&host.tableWidget, QPoint(0, 0)), widget.size());
    }
    NameBox& nameBox() { return control<NameBox>(signInNames::nameBox); }
    QListWidget& names() { return control<QListWidget>(signInNames::nameList); }

    // Sends the key straight to the name box, so the tests do not depend on which widget has
    // keyboard focus.
    void pressKey(int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&nameBox(), &event);
    }
    void type(const QString& text) {
        // Every letter goes with the key code Qt::Key_A and every other character with
        // Qt::Key_Space, and the character itself travels in the event text; because different
        // letters still produce different box text, the name box must read the text rather than
        // the key code.
        for (QChar c : text) pressKey(c.isLetter() ? Qt::Key_A : Qt::Key_Space, QString(c));
    }
    void clickOn(const QString& name) { click(control(name)); }
    // The press and release go to the list's viewport at the centre of the row's rectangle,
    // because the viewport is the widget of a QListWidget that receives mouse events.
    void clickListed(int row) {
        QListWidget& list = names();
        const QPointF at = QRectF(list.visualItemRect(list.item(row))).center();
        press(*list.viewport(), at);
        release(*list.viewport(), at);
    }
    // Shared start for the tests that begin at the seat choice: open, type the name, then click
    // OK.
    void signInAs(const QString& name) {
        signIn.open();
        type(name);
        clickOn(signInNames::ok);
    }
};

// All places are in table coordinates as computed by placeOf. The sign-in panel and the position
// panel share one rectangle, and the other tests show that only one of them is visible at a time.
TEST_F(SignInOnTheTable, EveryControlStandsAtItsPlace) {
    signIn.open();
    struct Case {
        QString name;
        QRect place;
    };
    const Case cases[] = {
        {signInNames::signInPanel, {423, 315, 177, 163}},
        {signInNames::heading, {433, 319, 159, 22}},
        {signInNames::removeName, {429, 319, 165, 23}},
        {signInNames::nameBox, {431, 347, 107, 21}},
        {signInNames::ok, {543, 347, 51, 63}},
        {signInNames::nameList, {429, 373, 107, 95}},
        {signInNames::clear, {543, 413, 51, 55}},
        {signInNames::positionPanel, {423, 315, 177, 163}},
        {signInNames::seatInstructions, {433, 327, 155, 143}},
        {signInNames::backToSignIn, {435, 327, 151, 21}},
        {gameName(signInNames::seatMarkers, 1), {207, 559, 24, 24}},
        {gameName(signInNames::seatMarkers, 2), {270, 471, 24, 24}},
        {gameName(signInNames::seatMarkers, 3), {667, 471, 24, 24}},
        {gameName(signInNames::seatMarkers, 4), {795, 559, 24, 24}},
        {gameName(signInNames::seatMarkers, 5), {687, 652, 24, 24}},
        {gameName(signInNames::seatMarkers, 6), {270, 652, 24, 24}},
    };
    // Streaming the name makes a failing case report which control is out of place.
    for (const Case& c : cases) EXPECT_EQ(placeOf(c.name), c.place) << c.name.toStdString();

    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {signInNames::ok, "OK"}, {signInNames::clear, "Clear"}, {signInNames::removeName, "Remove From List"},
        {signInNames::backToSignIn, "<< Back to Sign In"},
    };
    for (const Caption& c : captions) EXPECT_EQ(control<Button3D>(c.name).text(), c.text) << c.name;
    EXPECT_EQ(control<TextLabel>(signInNames::heading).text(), "Sign In");
    EXPECT_EQ(control<TextLabel>(signInNames::seatInstructions).backgroundColour(), QColor(128, 64, 0));
    // Each seat marker's caption is its own one-based seat number, and every marker has the same
    // yellow fill.
    for (int seat = 1; seat <= seatCount; ++seat) {
        ShapeButton& marker = control<ShapeButton>(gameName(signInNames::seatMarkers, seat));
        EXPECT_EQ(marker.caption(), QString::number(seat));
        EXPECT_EQ(marker.fillColour(), QColor(255, 255, 0));
    }
}

TEST_F(SignInOnTheTable, OpeningShowsOnlyTheSignInPanelWithTheNamesListed) {
    SignInList listed;
    for (const char* name : {"Bob", "anna"}) listed.add(name);
    // The list is written to the host's data folder before open, so open has to read the names
    // from disk.
    writeSignInList(host.data.path(), listed);
    // The controls already exist before open, since findChild finds the panel, but they stay
    // hidden until open is called.
    EXPECT_FALSE(shows(signInNames::signInPanel));
    signIn.open();
    EXPECT_TRUE(shows(signInNames::signInPanel));
    EXPECT_FALSE(shows(signInNames::positionPanel));
    EXPECT_FALSE(shows(signInNames::removeName));
    for (int seat = 1; seat <= seatCount; ++seat) {
        EXPECT_FALSE(shows(gameName(signInNames::seatMarkers, seat)));
        EXPECT_FALSE(shows(signInNames::nameTag(seat)));
    }
    // The list comes back sorted ignoring case: "anna" was added second yet stands in row 0, ahead
    // of "Bob".
    ASSERT_EQ(names().count(), 2);
    EXPECT_EQ(names().item(0)->text(), "anna");
    EXPECT_EQ(names().item(1)->text(), "Bob");
    // With names on the list, the last thing spoken is the prompt that also offers selecting a
    // name from the list.
    EXPECT_EQ(host.heard.said.back(), "Enter your name into the flashing blue box, \\pau=500\\ or select a name "
                                      "from the list.  \\pau= 900\\ Click OK when done.");
}

TEST_F(SignInOnTheTable, TheNameBoxFlashesEverySecondUntilAKeyIsPressed) {
    signIn.open();
    // The timer is looked up as a named child of the name box, so it must be parented to that box.
    auto* timer = nameBox().findChild<QTimer*>(signInNames::flashTimer);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    // Each advance of 1000 virtual milliseconds fires the timer once, so starting from dark blue
    // four steps read dark, light, dark, light.
    const Rgb expected[] = {nameBoxColour::darkBlue, nameBoxColour::lightBlue, nameBoxColour::darkBlue,
                            nameBoxColour::lightBlue};
    for (const Rgb& colour : expected) {
        EXPECT_EQ(nameBox().background(), colour);
        virtualTime.advance(1000);
    }
    // One key press stops the timer, and the box then stays dark blue through the next three
    // seconds.
    type("A");
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(nameBox().text(), "A");
    for (int second = 0; second < 3; ++second) {
        EXPECT_EQ(nameBox().background(), nameBoxColour::darkBlue);
        virtualTime.advance(1000);
    }
}

TEST_F(SignInOnTheTable, TheNameBoxTakesTenCharacters) {
    signIn.open();
    // Eleven letters are typed but only the first ten are kept, and the controller's state holds
    // the same ten.
    type("Bartholomew");
    EXPECT_EQ(nameBox().text(), "Bartholome");
    EXPECT_EQ(signIn.state().nameBox, "Bartholome");
}

TEST_F(SignInOnTheTable, EnterSignsInAndOffersTheSeats) {
    signIn.open();
    // Leading blanks are typed and Enter replaces the OK click; the player name comes out without
    // the blanks.
    type("  Anna");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(signIn.state().playerName, "Anna");
    EXPECT_FALSE(shows(signInNames::signInPanel));
    EXPECT_TRUE(shows(signInNames::positionPanel));
    EXPECT_EQ(control<TextLabel>(signInNames::seatInstructions).text(),
              "\n\nChoose a position to play at the craps table.\n\n   1. Place your mouse cursor on a number in the "
              "yellow circular overlay next to a character.\n   2. Click the number in the yellow circle.");
    for (int seat = 1; seat <= seatCount; ++seat) EXPECT_TRUE(shows(gameName(signInNames::seatMarkers, seat))) << seat;
    // Signing in shows the money panel exactly once and the purse label at least once.
    EXPECT_EQ(host.moneyPanelShows, 1);
    EXPECT_GE(host.purseLabelShows, 1);
    EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::min});
    EXPECT_EQ(host.store.readSetting("general", "Player Name"), "Anna");
}

// Chosen with the pointer or with the arrows, a listed name signs in with Enter.
TEST_F(SignInOnTheTable, EnterOnAListedNameSignsItIn) {
    SignInList listed;
    for (const char* name : {"anna", "Bob"}) listed.add(name);
    writeSignInList(host.data.path(), listed);
    // Unlike pressKey, these keys go to the list widget itself and not to the name box.
    const auto pressOnList = [this](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&names(), &event);
    };
    signIn.open();
    // Clicking row 0 makes the first name current, Down moves to the second, and Enter on the list
    // signs in the current name, so the second listed name becomes the player.
    clickListed(0);
    pressOnList(Qt::Key_Down);
    pressOnList(Qt::Key_Return);
    EXPECT_EQ(signIn.state().playerName, "Bob");
    EXPECT_FALSE(shows(signInNames::signInPanel));
    EXPECT_TRUE(shows(signInNames::positionPanel));
}

TEST_F(SignInOnTheTable, AnEmptyNameBoxOnlySoundsTheError) {
    signIn.open();
    // OK and Clear are each tried on an empty box, and the sound record is cleared before each
    // pass so that each button is judged on its own.
    for (const char* button : {signInNames::ok, signInNames::clear}) {
        host.sounds.played.clear();
        clickOn(button);
        EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::error}) << button;
        EXPECT_TRUE(shows(signInNames::signInPanel));
        EXPECT_FALSE(shows(signInNames::positionPanel));
        // A money panel count still at zero shows that neither button went on to sign in.
        EXPECT_EQ(host.moneyPanelShows, 0);
        EXPECT_TRUE(nameBox().isFlashing());
    }
}

TEST_F(SignInOnTheTable, ClearEmptiesTheBoxAndTheFlashingStartsAfreshFromDarkBlue) {
    SignInList listed;
    listed.add("Bob");
    writeSignInList(host.data.path(), listed);
    signIn.open();
    // Picking a listed name does not stop the flashing, so one second later the box has turned
    // light blue.
    clickListed(0);
    virtualTime.advance(1000);
    EXPECT_EQ(nameBox().background(), nameBoxColour::lightBlue);
    // Clear restarts the flash from dark blue instead of continuing the phase it was in, and the
    // next second again brings light blue.
    clickOn(signInNames::clear);
    EXPECT_EQ(nameBox().text(), "");
    EXPECT_TRUE(nameBox().isFlashing());
    EXPECT_EQ(nameBox().background(), nameBoxColour::darkBlue);
    virtualTime.advance(1000);
    EXPECT_EQ(nameBox().background(), nameBoxColour::lightBlue);
    EXPECT_TRUE(shows(signInNames::signInPanel));
    EXPECT_FALSE(shows(signInNames::removeName));
    // Clear with a name in the box shows the money panel once, where Clear on an empty box shows
    // it no times.
    EXPECT_EQ(host.moneyPanelShows, 1);
}

TEST_F(SignInOnTheTable, AListedNameCanBePickedAndRemoved) {
    SignInList listed;
    for (const char* name : {"anna", "Bob", "Carl"}) listed.add(name);
    writeSignInList(host.data.path(), listed);
    signIn.open();
    // Row 1 is the second name in sorted order; picking it fills the box and shows the remove
    // button.
    clickListed(1);
    EXPECT_EQ(nameBox().text(), "Bob");
    EXPECT_TRUE(shows(signInNames::removeName));

    // Removing plays the error sound, takes the name out of both the list and the file, empties
    // the box and hides the remove button, so the later name moves up into row 1.
    clickOn(signInNames::removeName);
    EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::error});
    ASSERT_EQ(names().count(), 2);
    EXPECT_EQ(names().item(1)->text(), "Carl");
    EXPECT_EQ(nameBox().text(), "");
    EXPECT_FALSE(shows(signInNames::removeName));
    EXPECT_EQ(readSignInList(host.data.path()).names(), (std::vector<std::string>{"anna", "Carl"}));
    EXPECT_TRUE(host.errorMessages.empty());
}

TEST_F(SignInOnTheTable, ChoosingSeatFourNamesEveryTagAndOpensTheMoneyManager) {
    signInAs("Anna");
    // A sound is played and the record is cleared before the click, so the single wait counted and
    // the single min sound heard afterwards both come from choosing the seat.
    host.soundService.playSoundEffect(SoundEffect::min);
    host.sounds.played.clear();
    clickOn(gameName(signInNames::seatMarkers, 4));

    EXPECT_EQ(host.soundService.effectWaits, 1);
    EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::min});
    EXPECT_EQ(host.tableState->humanSeat, seatOfNumber(4));
    // Index 0 is left empty so that seat numbers index the array directly; seat 4 holds the player
    // and every other seat a computer name.
    const char* expected[] = {"", "Hal", "Mary", "Marvin", "Anna", "Mona", "Jan"};
    for (int seat = 1; seat <= seatCount; ++seat) {
        SCOPED_TRACE(seat);
        auto& tag = control<TurnedText>(signInNames::nameTag(seat));
        EXPECT_EQ(tag.text(), expected[seat]);
        EXPECT_TRUE(tag.isVisible());
        // Only the tags of seats 1 and 4 are upright; the other four are turned.
        EXPECT_EQ(tag.isUpright(), seat == 1 || seat == 4);
        EXPECT_EQ(tag.pos(), signInPlaces::nameTagPlace(seat));
        EXPECT_EQ(host.legendNames[static_cast<std::size_t>(seat)], expected[seat]);
        // The chip stands beside the tag, and the figures that raise
        // themselves as they move stay under it: every name can be read.
        const QRect chip(*host.seatChipAt[static_cast<std::size_t>(seat)], QSize(12, 12));
        // The chip must not overlap the tag, yet its centre must lie within half the tag's width
        // plus half its height plus 16 pixels of the tag's centre, measured as a Manhattan
        // distance.
        EXPECT_FALSE(chip.intersects(tag.geometry()));
        EXPECT_LT((chip.center() - tag.geometry().center()).manhattanLength(), tag.width() / 2 + tag.height() / 2 + 16);
        // A plain widget larger than the tag is raised above it, then raiseKeptOnTop lifts the
        // kept-on-top widgets back over it, so the widget found at the tag's centre must be the
        // tag itself.
        QWidget figure(&host.tableWidget);
        figure.setGeometry(tag.geometry().adjusted(-10, -10, 10, 10));
        figure.show();
        figure.raise();
        raiseKeptOnTop(host.tableWidget);
        EXPECT_EQ(host.tableWidget.childAt(tag.geometry().center()), &tag);
        EXPECT_FALSE(shows(gameName(signInNames::seatMarkers, seat)));
    }
    EXPECT_EQ(host.humanChipSeat, 4);
    EXPECT_EQ(host.statisticsHeading, "Stats for Anna");
    EXPECT_EQ(host.moneyManagerOpens, 1);
    EXPECT_FALSE(shows(signInNames::positionPanel));
    EXPECT_FALSE(shows(signInNames::signInPanel));
    // The player's seat starts with a 300 dollar bankroll, and the chooser label shows the same
    // amount.
    EXPECT_EQ(host.tableState->seat(seatOfNumber(4)).bankroll, Money::dollars(300));
    EXPECT_EQ(host.moneyManager.labels.chooserText, "$ 300, Click for choices >");
}

TEST_F(SignInOnTheTable, BackToSignInHidesTheSeatsAndFlashesTheNameAgain) {
    signInAs("Anna");
    // Chip hides are counted from after the sign-in, so only the hide caused by going back is
    // measured.
    const int chipHides = host.seatChipHides;
    clickOn(signInNames::backToSignIn);
    EXPECT_TRUE(shows(signInNames::signInPanel));
    EXPECT_FALSE(shows(signInNames::positionPanel));
    for (int seat = 1; seat <= seatCount; ++seat) EXPECT_FALSE(shows(gameName(signInNames::seatMarkers, seat))) << seat;
    EXPECT_EQ(host.seatChipHides, chipHides + 1);
    EXPECT_TRUE(nameBox().isFlashing());
    EXPECT_EQ(nameBox().background(), nameBoxColour::darkBlue);
    virtualTime.advance(1000);
    EXPECT_EQ(nameBox().background(), nameBoxColour::lightBlue);
}

TEST_F(SignInOnTheTable, BackFromTheMoneyManagerEmptiesTheTagsAndOffersTheSeatsAgain) {
    signInAs("Anna");
    clickOn(gameName(signInNames::seatMarkers, 2));
    signIn.backFromMoneyManager();
    for (int seat = 1; seat <= seatCount; ++seat) {
        EXPECT_FALSE(shows(signInNames::nameTag(seat))) << seat;
        EXPECT_TRUE(shows(gameName(signInNames::seatMarkers, seat))) << seat;
    }
    EXPECT_TRUE(shows(signInNames::positionPanel));
    // Seat 5 now takes the player's name while seat 2, which held the player before, gets its
    // computer name back, so no tag text is carried over from the earlier choice.
    clickOn(gameName(signInNames::seatMarkers, 5));
    EXPECT_EQ(control<TurnedText>(signInNames::nameTag(5)).text(), "Anna");
    EXPECT_EQ(control<TurnedText>(signInNames::nameTag(2)).text(), "Mary");
    // The money manager opens again for each seat chosen.
    EXPECT_EQ(host.moneyManagerOpens, 2);
}

}  // namespace
}  // namespace rollwell::testing
