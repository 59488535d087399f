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

namespace rollwell::testing {
namespace {

// The sign-in on a shown table, opened as the start-up ends.
class SignInOnTheTable : public ::testing::Test {
protected:
    GameClock::VirtualTime virtualTime;
    FakeSignInHost host;
    SignInController signIn{host};

    void SetUp() override { host.tableWidget.show(); }

    template <class Control = QWidget>
    Control& control(const QString& name) {
        auto* found = host.tableWidget.findChild<Control*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    bool shows(const QString& name) { return control(name).isVisible(); }
    QRect placeOf(const QString& name) {
        QWidget& widget = control(name);
        return QRect(widget.mapTo(&host.tableWidget, QPoint(0, 0)), widget.size());
    }
    NameBox& nameBox() { return control<NameBox>("txt_playerName"); }
    QListWidget& names() { return control<QListWidget>("lst_names"); }

    void pressKey(int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&nameBox(), &event);
    }
    void type(const QString& text) {
        for (QChar c : text) pressKey(c.isLetter() ? Qt::Key_A : Qt::Key_Space, QString(c));
    }
    void clickOn(const QString& name) { click(control(name)); }
    void clickListed(int row) {
        QListWidget& list = names();
        const QPointF at = QRectF(list.visualItemRect(list.item(row))).center();
        press(*list.viewport(), at);
        release(*list.viewport(), at);
    }
    void signInAs(const QString& name) {
        signIn.open();
        type(name);
        clickOn("ssc_inputName_0");
    }
};

TEST_F(SignInOnTheTable, EveryControlStandsAtItsPlace) {
    signIn.open();
    struct Case {
        const char* name;
        QRect place;
    };
    const Case cases[] = {
        {"ssp_signIn", {423, 315, 177, 163}},
        {"fxl_signInHeader", {433, 319, 159, 22}},
        {"cmd_removeName", {429, 319, 165, 23}},
        {"txt_playerName", {431, 347, 107, 21}},
        {"ssc_inputName_0", {543, 347, 51, 63}},
        {"lst_names", {429, 373, 107, 95}},
        {"ssc_inputName_1", {543, 413, 51, 55}},
        {"ssp_choosePos", {423, 315, 177, 163}},
        {"lbl_choosePos", {433, 327, 155, 143}},
        {"cmdBzck", {435, 327, 151, 21}},
        {"fxs_playerPos_1", {207, 559, 24, 24}},
        {"fxs_playerPos_2", {270, 471, 24, 24}},
        {"fxs_playerPos_3", {667, 471, 24, 24}},
        {"fxs_playerPos_4", {795, 559, 24, 24}},
        {"fxs_playerPos_5", {687, 652, 24, 24}},
        {"fxs_playerPos_6", {270, 652, 24, 24}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeOf(c.name), c.place) << c.name;

    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"ssc_inputName_0", "OK"}, {"ssc_inputName_1", "Clear"}, {"cmd_removeName", "Remove From List"},
        {"cmdBzck", "<< Back to Sign In"},
    };
    for (const Caption& c : captions) EXPECT_EQ(control<Button3D>(c.name).text(), c.text) << c.name;
    EXPECT_EQ(control<TextLabel>("fxl_signInHeader").text(), "Sign In");
    EXPECT_EQ(control<TextLabel>("lbl_choosePos").backgroundColour(), QColor(128, 64, 0));
    for (int seat = 1; seat <= seatCount; ++seat) {
        ShapeButton& marker = control<ShapeButton>(gameName("fxs_playerPos", seat));
        EXPECT_EQ(marker.caption(), QString::number(seat));
        EXPECT_EQ(marker.fillColour(), QColor(255, 255, 0));
    }
}

TEST_F(SignInOnTheTable, OpeningShowsOnlyTheSignInPanelWithTheNamesListed) {
    SignInList listed;
    for (const char* name : {"Bob", "anna"}) listed.add(name);
    writeSignInList(host.data.path(), listed);
    EXPECT_FALSE(shows("ssp_signIn"));
    signIn.open();
    EXPECT_TRUE(shows("ssp_signIn"));
    EXPECT_FALSE(shows("ssp_choosePos"));
    EXPECT_FALSE(shows("cmd_removeName"));
    for (int seat = 1; seat <= seatCount; ++seat) {
        EXPECT_FALSE(shows(gameName("fxs_playerPos", seat)));
        EXPECT_FALSE(shows(QStringLiteral("fxrt_nameTag%1").arg(seat)));
    }
    ASSERT_EQ(names().count(), 2);
    EXPECT_EQ(names().item(0)->text(), "anna");
    EXPECT_EQ(names().item(1)->text(), "Bob");
    EXPECT_EQ(host.heard.said.back(), "Enter your name into the flashing blue box, \\pau=500\\ or select a name "
                                      "from the list.  \\pau= 900\\ Click OK when done.");
}

TEST_F(SignInOnTheTable, TheNameBoxFlashesEverySecondUntilAKeyIsPressed) {
    signIn.open();
    auto* timer = nameBox().findChild<QTimer*>("tmr_flashName");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    const Rgb expected[] = {nameBoxColour::darkBlue, nameBoxColour::lightBlue, nameBoxColour::darkBlue,
                            nameBoxColour::lightBlue};
    for (const Rgb& colour : expected) {
        EXPECT_EQ(nameBox().background(), colour);
        virtualTime.advance(1000);
    }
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
    type("Bartholomew");
    EXPECT_EQ(nameBox().text(), "Bartholome");
    EXPECT_EQ(signIn.state().nameBox, "Bartholome");
}

TEST_F(SignInOnTheTable, EnterSignsInAndOffersTheSeats) {
    signIn.open();
    type("  Anna");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(signIn.state().playerName, "Anna");
    EXPECT_FALSE(shows("ssp_signIn"));
    EXPECT_TRUE(shows("ssp_choosePos"));
    EXPECT_EQ(control<TextLabel>("lbl_choosePos").text(),
              "\n\nChoose a position to play at the craps table.\n\n   1. Place your mouse cursor on a number in the "
              "yellow circular overlay next to a character.\n   2. Click the number in the yellow circle.");
    for (int seat = 1; seat <= seatCount; ++seat) EXPECT_TRUE(shows(gameName("fxs_playerPos", seat))) << seat;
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
    const auto pressOnList = [this](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&names(), &event);
    };
    signIn.open();
    clickListed(0);
    pressOnList(Qt::Key_Down);
    pressOnList(Qt::Key_Return);
    EXPECT_EQ(signIn.state().playerName, "Bob");
    EXPECT_FALSE(shows("ssp_signIn"));
    EXPECT_TRUE(shows("ssp_choosePos"));
}

TEST_F(SignInOnTheTable, AnEmptyNameBoxOnlySoundsTheError) {
    signIn.open();
    for (const char* button : {"ssc_inputName_0", "ssc_inputName_1"}) {
        host.sounds.played.clear();
        clickOn(button);
        EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::error}) << button;
        EXPECT_TRUE(shows("ssp_signIn"));
        EXPECT_FALSE(shows("ssp_choosePos"));
        EXPECT_EQ(host.moneyPanelShows, 0);
        EXPECT_TRUE(nameBox().isFlashing());
    }
}

TEST_F(SignInOnTheTable, ClearEmptiesTheBoxAndTheFlashingStartsAfreshFromDarkBlue) {
    SignInList listed;
    listed.add("Bob");
    writeSignInList(host.data.path(), listed);
    signIn.open();
    clickListed(0);
    virtualTime.advance(1000);
    EXPECT_EQ(nameBox().background(), nameBoxColour::lightBlue);
    clickOn("ssc_inputName_1");
    EXPECT_EQ(nameBox().text(), "");
    EXPECT_TRUE(nameBox().isFlashing());
    EXPECT_EQ(nameBox().background(), nameBoxColour::darkBlue);
    virtualTime.advance(1000);
    EXPECT_EQ(nameBox().background(), nameBoxColour::lightBlue);
    EXPECT_TRUE(shows("ssp_signIn"));
    EXPECT_FALSE(shows("cmd_removeName"));
    EXPECT_EQ(host.moneyPanelShows, 1);
}

TEST_F(SignInOnTheTable, AListedNameCanBePickedAndRemoved) {
    SignInList listed;
    for (const char* name : {"anna", "Bob", "Carl"}) listed.add(name);
    writeSignInList(host.data.path(), listed);
    signIn.open();
    clickListed(1);
    EXPECT_EQ(nameBox().text(), "Bob");
    EXPECT_TRUE(shows("cmd_removeName"));

    clickOn("cmd_removeName");
    EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::error});
    ASSERT_EQ(names().count(), 2);
    EXPECT_EQ(names().item(1)->text(), "Carl");
    EXPECT_EQ(nameBox().text(), "");
    EXPECT_FALSE(shows("cmd_removeName"));
    EXPECT_EQ(readSignInList(host.data.path()).names(), (std::vector<std::string>{"anna", "Carl"}));
    EXPECT_TRUE(host.errorMessages.empty());
}

TEST_F(SignInOnTheTable, ChoosingSeatFourNamesEveryTagAndOpensTheMoneyManager) {
    signInAs("Anna");
    host.soundService.playSoundEffect(SoundEffect::min);
    host.sounds.played.clear();
    clickOn("fxs_playerPos_4");

    EXPECT_EQ(host.soundService.effectWaits, 1);
    EXPECT_EQ(host.sounds.played, std::vector<SoundEffect>{SoundEffect::min});
    EXPECT_EQ(host.tableState->humanSeat, 4);
    const char* expected[] = {"", "Hal", "Mary", "Marvin", "Anna", "Mona", "Jan"};
    for (int seat = 1; seat <= seatCount; ++seat) {
        SCOPED_TRACE(seat);
        auto& tag = control<TurnedText>(QStringLiteral("fxrt_nameTag%1").arg(seat));
        EXPECT_EQ(tag.text(), expected[seat]);
        EXPECT_TRUE(tag.isVisible());
        EXPECT_EQ(tag.isUpright(), seat == 1 || seat == 4);
        EXPECT_EQ(tag.pos(), signInPlaces::nameTagPlace(seat));
        EXPECT_EQ(host.legendNames[static_cast<std::size_t>(seat)], expected[seat]);
        // The chip stands beside the tag, and the figures that raise
        // themselves as they move stay under it: every name can be read.
        const QRect chip(*host.seatChipAt[static_cast<std::size_t>(seat)], QSize(12, 12));
        EXPECT_FALSE(chip.intersects(tag.geometry()));
        EXPECT_LT((chip.center() - tag.geometry().center()).manhattanLength(), tag.width() / 2 + tag.height() / 2 + 16);
        QWidget figure(&host.tableWidget);
        figure.setGeometry(tag.geometry().adjusted(-10, -10, 10, 10));
        figure.show();
        figure.raise();
        raiseKeptOnTop(host.tableWidget);
        EXPECT_EQ(host.tableWidget.childAt(tag.geometry().center()), &tag);
        EXPECT_FALSE(shows(gameName("fxs_playerPos", seat)));
    }
    EXPECT_EQ(host.humanChipSeat, 4);
    EXPECT_EQ(host.statisticsHeading, "Stats for Anna");
    EXPECT_EQ(host.moneyManagerOpens, 1);
    EXPECT_FALSE(shows("ssp_choosePos"));
    EXPECT_FALSE(shows("ssp_signIn"));
    EXPECT_EQ(host.tableState->bankroll[4], Money::dollars(300));
    EXPECT_EQ(host.moneyManager.labels.chooserText, "$ 300, Click for choices >");
}

TEST_F(SignInOnTheTable, BackToSignInHidesTheSeatsAndFlashesTheNameAgain) {
    signInAs("Anna");
    const int chipHides = host.seatChipHides;
    clickOn("cmdBzck");
    EXPECT_TRUE(shows("ssp_signIn"));
    EXPECT_FALSE(shows("ssp_choosePos"));
    for (int seat = 1; seat <= seatCount; ++seat) EXPECT_FALSE(shows(gameName("fxs_playerPos", seat))) << seat;
    EXPECT_EQ(host.seatChipHides, chipHides + 1);
    EXPECT_TRUE(nameBox().isFlashing());
    EXPECT_EQ(nameBox().background(), nameBoxColour::darkBlue);
    virtualTime.advance(1000);
    EXPECT_EQ(nameBox().background(), nameBoxColour::lightBlue);
}

TEST_F(SignInOnTheTable, BackFromTheMoneyManagerEmptiesTheTagsAndOffersTheSeatsAgain) {
    signInAs("Anna");
    clickOn("fxs_playerPos_2");
    signIn.backFromMoneyManager();
    for (int seat = 1; seat <= seatCount; ++seat) {
        EXPECT_FALSE(shows(QStringLiteral("fxrt_nameTag%1").arg(seat))) << seat;
        EXPECT_TRUE(shows(gameName("fxs_playerPos", seat))) << seat;
    }
    EXPECT_TRUE(shows("ssp_choosePos"));
    clickOn("fxs_playerPos_5");
    EXPECT_EQ(control<TurnedText>("fxrt_nameTag5").text(), "Anna");
    EXPECT_EQ(control<TurnedText>("fxrt_nameTag2").text(), "Mary");
    EXPECT_EQ(host.moneyManagerOpens, 2);
}

}  // namespace
}  // namespace rollwell::testing
