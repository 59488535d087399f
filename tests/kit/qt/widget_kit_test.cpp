// The table's own controls: labels that hand their text back exactly, their
// colours, pictures, shapes, name tags, panels and buttons, and the events
// the game listens to.
#include "kit/qt/kept_on_top.h"
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>

#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/panel_3d.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"
#include "kit/qt/widgets/turned_text.h"

namespace rollwell {
namespace {

using testing::click;
using testing::middleOf;
using testing::pointerEnters;
using testing::press;
using testing::release;

// Grabs the whole widget as drawn and reads one pixel, so the tests check the drawing and not just
// the stored colours.
QColor pixelAt(QWidget& widget, QPoint at) {
    return widget.grab().toImage().pixelColor(at);
}

QPixmap filled(QSize size, const QColor& colour) {
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// question and hidden are kept on top, and balloon is raised after them. raiseKeptOnTop must then
// put question back over balloon while the hidden one stays below it.
TEST(KeptOnTop, AMarkedChildComesBackOverASiblingRaisedAfterIt) {
    QWidget parent;
    auto* question = new QWidget(&parent);
    auto* balloon = new QWidget(&parent);
    auto* hidden = new QWidget(&parent);
    keepOnTop(*question);
    keepOnTop(*hidden);
    parent.show();
    hidden->hide();
    balloon->raise();
    raiseKeptOnTop(parent);
    const QObjectList stacking = parent.children();  // bottom to top
    EXPECT_EQ(stacking.back(), question);
    EXPECT_LT(stacking.indexOf(balloon), stacking.indexOf(question));
    EXPECT_LT(stacking.indexOf(hidden), stacking.indexOf(balloon));  // hidden ones stay where they were
}

// A name tag kept over the figures must not stay over a panel the player
// opens later: the one shown last goes over the others kept on top.
TEST(KeptOnTop, TheOneShownLastStaysOverTheOthers) {
    QWidget parent;
    auto* panel = new QWidget(&parent);
    auto* tag = new QWidget(&parent);
    auto* figure = new QWidget(&parent);
    // The panel is hidden while the window first shows and is shown afterwards, which makes it the
    // one shown last, so it ends over the tag as well as over the figure.
    keepOnTop(*panel);
    keepOnTop(*tag);
    panel->hide();
    parent.show();
    panel->show();
    figure->raise();
    raiseKeptOnTop(parent);
    const QObjectList stacking = parent.children();  // bottom to top
    EXPECT_EQ(stacking.back(), panel);
    EXPECT_LT(stacking.indexOf(figure), stacking.indexOf(tag));
}

// Balloons keep clear of questions and of the panels the player works in,
// wherever those stand within the window, but only while they show.
TEST(KeptOnTop, BalloonsKeepClearOfQuestionsAndPanelsShownAnywhereInTheWindow) {
    QWidget window;
    auto* question = new QWidget(&window);
    question->setGeometry(10, 20, 30, 40);
    auto* surface = new QWidget(&window);
    surface->setGeometry(100, 100, 500, 500);
    auto* menu = new QWidget(surface);
    menu->setGeometry(5, 6, 70, 80);
    auto* closed = new QWidget(&window);
    auto* plain = new QWidget(&window);
    plain->setGeometry(0, 0, 9, 9);
    keepOnTop(*question);
    keepClearOfBalloons(*menu);
    keepClearOfBalloons(*closed);
    window.show();
    closed->hide();
    // Only shown widgets that are kept on top or kept clear give a place, in window coordinates:
    // menu at 5, 6 inside surface at 100, 100 becomes 105, 106. closed is hidden and plain is not
    // marked, so neither of them counts.
    std::vector<QRect> places = placesBalloonsKeepClearOf(window);
    // Sorted by x, because the test does not rely on the order in which the places come back.
    std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    EXPECT_EQ(places, (std::vector<QRect>{QRect(10, 20, 30, 40), QRect(105, 106, 70, 80)}));

    // A panel showing, or moving while shown, tells the widgets beside it.
    int told = 0;
    // Counts, through told, each keptOnTopShownEvent that reaches this sibling.
    struct Listener : QWidget {
        using QWidget::QWidget;
        int* told = nullptr;
        bool event(QEvent* e) override {
            if (e->type() == keptOnTopShownEvent()) ++*told;
            return QWidget::event(e);
        }
    };
    auto* balloon = new Listener(&window);
    balloon->told = &told;
    closed->show();
    EXPECT_EQ(told, 1);
    closed->move(50, 50);
    EXPECT_EQ(told, 2);
    // Moving while hidden tells no one, so the count stays at 2.
    closed->hide();
    closed->move(60, 60);
    EXPECT_EQ(told, 2);
}

// With no index the group name comes back unchanged; with one, an underscore and the index are
// added.
TEST(GameName, IsTheGroupNameAndTheIndexJoinedByAnUnderscore) {
    EXPECT_EQ(gameName("ssp_menu"), "ssp_menu");
    EXPECT_EQ(gameName("fxl_statsInfo", 3), "fxl_statsInfo_3");
    EXPECT_EQ(gameName("ssc_yesNo", 1), "ssc_yesNo_1");
}

TEST(TextLabel, ReadsBackExactlyTheTextLastWritten) {
    QWidget table;
    TextLabel label("fxl_buyBetCommission_0", &table);
    EXPECT_EQ(label.objectName(), "fxl_buyBetCommission_0");
    // The texts include leading, trailing and doubled spaces, an ampersand, markup and a line
    // break, and each must come back unchanged.
    const QStringList texts{"Paid",   "$0",    "$ 20.00",         "",           " Out ",       "      1 Rollwell Game",
                            "Won  1", "a & b", "<b>not bold</b>", "two\nlines", "trailing   ", "The \"No\" Bets"};
    for (const QString& text : texts) {
        label.setText(text);
        EXPECT_EQ(label.text(), text);
    }
}

TEST(TextLabel, DrawsTheColoursItIsGivenAndReadsThemBack) {
    QWidget table;
    TextLabel label("fxl_menu_1", &table);
    label.setGeometry(0, 0, 80, 60);
    label.setFont(tableFont(48));
    label.setAlignment(Qt::AlignCenter);
    label.setText(QString(QChar(0x2588)));  // a solid block: its middle is all text colour

    const QColor red(128, 0, 0);
    const QColor grey(128, 128, 128);
    label.setBackgroundColour(red);
    label.setTextColour(grey);
    EXPECT_EQ(label.backgroundColour(), red);
    EXPECT_EQ(label.textColour(), grey);
    // Point 1, 1 is background; 40, 30 is the middle of the 80 by 60 label, inside the centred
    // block.
    EXPECT_EQ(pixelAt(label, QPoint(1, 1)), red);
    EXPECT_EQ(pixelAt(label, QPoint(40, 30)), grey);

    // A second background colour must reach the drawing too, not only the first one set.
    label.setBackgroundColour(QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(label, QPoint(1, 1)), QColor(255, 0, 0));
}

TEST(TextLabel, ClicksWhenTheButtonGoesUpOverIt) {
    QWidget table;
    TextLabel label("fxl_menu_2", &table);
    label.setGeometry(0, 0, 100, 20);
    int clicks = 0;
    QObject::connect(&label, &TextLabel::clicked, [&] { ++clicks; });

    click(label);
    EXPECT_EQ(clicks, 1);

    // A press alone never clicks; the release has to land on the label.
    press(label, middleOf(label));
    release(label, QPointF(300, 10));  // dragged off before letting go
    EXPECT_EQ(clicks, 1);

    // Once the label is disabled, a full click leaves the count at 1.
    label.setEnabled(false);
    click(label);
    EXPECT_EQ(clicks, 1);
}

TEST(TextLabel, ReportsThePointerComingOverIt) {
    QWidget table;
    TextLabel label("fxl_menu_3", &table);
    label.resize(100, 20);
    int pointed = 0;
    QObject::connect(&label, &TextLabel::pointerEntered, [&] { ++pointed; });
    pointerEnters(label);
    EXPECT_EQ(pointed, 1);
}

TEST(TextLabel, FitsItsTextOnOneLine) {
    QWidget table;
    TextLabel label("lbl_version", &table);
    label.setText("Version 0.1.0");
    label.fitToText();
    // Wide enough for the whole text and shorter than two lines, so the text sits on one line.
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance("Version 0.1.0"));
    EXPECT_LT(label.height(), 2 * label.fontMetrics().height());
}

class PictureHolderTest : public ::testing::Test {
protected:
    QWidget table;
    QTemporaryDir folder;
    PictureHolder chip{"fxi_dollarPile1_4", &table};

    // Writes a picture of the given size, filled with the given colour, into the temporary folder
    // and returns its path.
    QString savedPicture(const QString& name, QSize size, const QColor& colour) {
        const QString path = folder.filePath(name);
        filled(size, colour).save(path);
        return path;
    }
};

TEST_F(PictureHolderTest, TakesAPictureFromAFileAndItsSize) {
    // The holder takes the picture's 12 by 16 size, and its middle pixel shows the picture.
    ASSERT_TRUE(chip.setPictureFromFile(savedPicture("chip.png", QSize(12, 16), Qt::blue)));
    EXPECT_EQ(chip.size(), QSize(12, 16));
    EXPECT_EQ(chip.pictureWidth(), 12);
    EXPECT_EQ(pixelAt(chip, QPoint(6, 8)), QColor(Qt::blue));
}

TEST_F(PictureHolderTest, KeepsItsPictureWhenAFileCannotBeRead) {
    chip.setPicture(filled(QSize(10, 10), Qt::red));
    EXPECT_FALSE(chip.setPictureFromFile(folder.filePath("missing.png")));
    // A missing path, and the path a 0 by 0 picture was saved to, must both fail and leave the
    // 10-wide red picture in place.
    EXPECT_FALSE(chip.setPictureFromFile(savedPicture("broken.png", QSize(0, 0), Qt::red)));
    EXPECT_EQ(chip.pictureWidth(), 10);
}

TEST_F(PictureHolderTest, TakesThePictureOfAnotherHolder) {
    PictureHolder myChip("fxi_myChip", &table);
    chip.setPicture(filled(QSize(14, 14), Qt::green));
    // The copy takes both the 14 by 14 size and the pixels of the other holder's picture.
    myChip.setPictureFrom(chip);
    EXPECT_EQ(myChip.size(), QSize(14, 14));
    EXPECT_EQ(pixelAt(myChip, QPoint(7, 7)), QColor(Qt::green));
}

TEST_F(PictureHolderTest, ComesToTheFrontOverAnotherPicture) {
    PictureHolder puck("fxi_on", &table);
    chip.setPicture(filled(QSize(20, 20), Qt::red));
    puck.setPicture(filled(QSize(20, 20), Qt::white));
    // puck, made after chip, starts over it at the shared point 10, 10 until chip is brought to
    // the front.
    EXPECT_EQ(table.childAt(10, 10), &puck);
    chip.bringToFront();
    EXPECT_EQ(table.childAt(10, 10), &chip);
}

class ShapeButtonTest : public ::testing::Test {
protected:
    QWidget table;
    ShapeButton reset{"fxs_periferals_1", ShapeButton::Outline::roundedRectangle, &table};
    std::vector<std::string> events;

    void SetUp() override {
        // The button gets 91 by 21 bounds, and events records the signals in the order they
        // arrive.
        reset.setGeometry(0, 0, 91, 21);
        reset.setCaption("Reset");
        QObject::connect(&reset, &ShapeButton::released, [this] { events.push_back("released"); });
        QObject::connect(&reset, &ShapeButton::clicked, [this] { events.push_back("clicked"); });
        QObject::connect(&reset, &ShapeButton::pointerEntered, [this] { events.push_back("pointer"); });
    }
};

TEST_F(ShapeButtonTest, ReportsTheReleaseBeforeTheClick) {
    click(reset);
    EXPECT_EQ(events, (std::vector<std::string>{"released", "clicked"}));
}

TEST_F(ShapeButtonTest, ReleasedOffTheShapeIsNoClick) {
    press(reset, middleOf(reset));
    // Let go at 200, 50, outside the 91 by 21 shape: the release is still reported, but no click
    // follows.
    release(reset, QPointF(200, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"released"}));
}

TEST_F(ShapeButtonTest, ReportsThePointerComingOverIt) {
    pointerEnters(reset);
    EXPECT_EQ(events, (std::vector<std::string>{"pointer"}));
}

TEST_F(ShapeButtonTest, KeepsTheLookTheGameGivesIt) {
    EXPECT_EQ(reset.caption(), "Reset");
    // The raised image is the baseline: the pressed look must change it, and clearing that look
    // must restore it exactly.
    const QImage raised = reset.grab().toImage();
    reset.setPressedLook(true);
    click(reset);  // the mouse does not change the look
    EXPECT_TRUE(reset.hasPressedLook());
    EXPECT_NE(reset.grab().toImage(), raised);
    reset.setPressedLook(false);
    EXPECT_EQ(reset.grab().toImage(), raised);
}

TEST_F(ShapeButtonTest, IsFilledWithItsColour) {
    reset.setFillColour(Qt::white);
    const QImage white = reset.grab().toImage();
    reset.setFillColour(QColor(255, 192, 192));
    EXPECT_EQ(reset.fillColour(), QColor(255, 192, 192));
    // At 10, 10 the pink fill must show less green than the white one and more red than green,
    // whatever shading the shape adds.
    const QColor side = reset.grab().toImage().pixelColor(10, 10);
    EXPECT_LT(side.green(), white.pixelColor(10, 10).green());
    EXPECT_GT(side.red(), side.green());
}

TEST(TurnedText, NameTagsStandUprightOnlyAtTheTableEnds) {
    QWidget table;
    for (int seat = 1; seat <= 6; ++seat) {
        TurnedText* tag = addNameTag(QStringLiteral("tag %1").arg(seat), seat, &table);
        tag->setText("Catherine");
        EXPECT_EQ(tag->objectName(), QStringLiteral("tag %1").arg(seat));
        EXPECT_EQ(tag->text(), "Catherine");
        // Seats 1 and 4, the table ends, get upright tags that are taller than wide; the tags of
        // the other four seats are not.
        const bool upright = seat == 1 || seat == 4;
        EXPECT_EQ(tag->isUpright(), upright) << seat;
        EXPECT_EQ(tag->height() > tag->width(), upright) << seat;
    }
}

TEST(TurnedText, AnUprightTagTakesTheSizeOfALyingOneTurned) {
    QWidget table;
    TurnedText upright("fxrt_nameTag1", true, &table);
    TurnedText lying("fxrt_nameTag2", false, &table);
    for (TurnedText* tag : {&upright, &lying}) tag->setText("Bert");
    // With the same text, the upright tag's size is the lying tag's size with width and height
    // swapped.
    EXPECT_EQ(upright.size(), lying.size().transposed());
}

TEST(Panel3D, CarriesItsControlsWhereverItGoes) {
    QWidget table;
    table.resize(400, 300);
    Panel3D panel("ssp_results", &table);
    panel.setGeometry(10, 10, 100, 80);
    TextLabel heading("fxl_heading", &panel);
    heading.move(5, 6);
    table.show();

    panel.move(200, 150);
    // heading sits at 5, 6 inside the panel, so after the panel moves to 200, 150 its origin is at
    // 205, 156 on the table.
    EXPECT_EQ(heading.mapTo(&table, QPoint(0, 0)), QPoint(205, 156));
    panel.hide();
    // Hiding the panel hides its child, and showing the panel again shows the child.
    EXPECT_FALSE(heading.isVisible());
    panel.show();
    EXPECT_TRUE(heading.isVisible());
}

TEST(Button3D, ClicksAndReportsThePointerMovingOverIt) {
    QWidget table;
    Button3D rollDice("ssc_rollDice", "Roll Dice", &table);
    rollDice.setGeometry(0, 0, 120, 30);
    EXPECT_EQ(rollDice.text(), "Roll Dice");
    int clicks = 0;
    QObject::connect(&rollDice, &Button3D::clicked, [&] { ++clicks; });
    int moves = 0;
    QObject::connect(&rollDice, &Button3D::pointerMoved, [&] { ++moves; });

    // One move over the button emits pointerMoved once.
    testing::movePointer(rollDice);
    EXPECT_EQ(moves, 1);
    click(rollDice);
    EXPECT_EQ(clicks, 1);

    rollDice.setEnabled(false);
    click(rollDice);
    EXPECT_EQ(clicks, 1);
}

TEST(Button3D, LooksSunkWhileHeldDown) {
    QWidget table;
    Button3D done("ssc_done", "End", &table);
    done.setGeometry(0, 0, 80, 22);
    // Compares the drawing of the button up with its drawing after setDown(true); any change
    // counts as the sunk look.
    const QImage up = done.grab().toImage();
    done.setDown(true);
    EXPECT_NE(done.grab().toImage(), up);
}

TEST(TextBox, HoldsItsLinesExactlyAndCannotBeEdited) {
    QWidget table;
    TextBox winners("txt_resultsWinner", &table);
    const QString lines = "Big Six -- $5.00 (Bet - $5.00)\nPlace the 6 - $12.00\n";
    winners.setText(lines);
    // The trailing newline is kept, so the text comes back exactly.
    EXPECT_EQ(winners.text(), lines);
    EXPECT_TRUE(winners.isReadOnly());
    // setColours takes the text colour first and the background colour second.
    winners.setColours(QColor(144, 255, 144), QColor(0, 64, 0));
    EXPECT_EQ(winners.textColour(), QColor(144, 255, 144));
    EXPECT_EQ(winners.backgroundColour(), QColor(0, 64, 0));
}

}  // namespace
}  // namespace rollwell
