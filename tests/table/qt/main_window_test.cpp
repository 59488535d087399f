/*
 * Checks the main window's fixed frame and its look before any game starts: size and title, the
 * backdrop colour, where each panel and label sits, the exact caption on each control, and which
 * parts are visible at start. Most tests use the shared fixture, which attaches fake services,
 * shows the window and finds controls by object name. placeOf maps a control into window
 * coordinates, so the expected rectangles hold whichever panel carries the control. The felt-sign
 * test needs no window: it checks the sign's rectangle against every chip, OFF button, pile and
 * big die that the table layout functions place.
 */
#include "table/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPixmap>

#include "bets/bet_chips.h"
#include "engine/bet_catalogue.h"
#include "table/dice_throw.h"
#include "table/qt/main_window_fixture.h"
#include "table/qt/panels/table_places.h"
#include "table/qt/table_view/off_button.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "bets/qt/bet_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::MainWindowTest;

// Equal minimum and maximum sizes plus no maximise button keep the window fixed at 1024 by 768,
// which every pixel position below relies on.
TEST(MainWindow, IsAFixedTableSizedWindowWithTheGameTitle) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), tableNames::mainWindow);
    EXPECT_EQ(window.windowTitle(), "1 Rollwell Game");
    EXPECT_EQ(window.size(), QSize(1024, 768));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// Grabs the whole window and reads one pixel at (500, 700), a spot the test treats as bare table
// with no panel over it.
QColor bareTableColour(MainWindow& window) {
    return window.grab().toImage().pixelColor(500, 700);
}

TEST(MainWindow, IsDarkGreenUntilARoomPictureIsSet) {
    MainWindow window;
    window.show();
    EXPECT_EQ(bareTableColour(window), QColor(0, 64, 0));
    QPixmap room(1024, 768);
    room.fill(QColor(90, 20, 120));
    window.setBackgroundPicture(room);
    EXPECT_EQ(bareTableColour(window), QColor(90, 20, 120));
    // An empty pixmap removes the room picture, so the dark green fill shows again.
    window.setBackgroundPicture(QPixmap());
    EXPECT_EQ(bareTableColour(window), QColor(0, 64, 0));
}

struct Place {
    QString name;
    QRect rect;
};

// M = 175 (the menu's width), G = 63 (the money-out panel's height), the
// statistics panel 8 pixels in from the right side, the dealer at (500, 380).
const Place places[] = {
    {betNames::menu, QRect(0, 0, 175, 249)},
    {tableNames::moneyOut, QRect(175, 0, 201, 63)},
    {gameName(tableNames::peripheryPanels, 0), QRect(175, 63, 99, 27)},
    {tableNames::statistics, QRect(841, 0, 175, 249)},
    {tableNames::moneyDisplay, QRect(648, 0, 193, 63)},
    {gameName(tableNames::peripheryPanels, 1), QRect(742, 63, 99, 27)},
    {tableNames::legend, QRect(841, 249, 175, 237)},
    {tableNames::pursePanel, QRect(374, 0, 273, 63)},
    {tableNames::yesNo, QRect(696, 306, 145, 79)},
    {tableNames::skipLesson, QRect(660, 380, 121, 25)},
    {tableNames::purse, QRect(374, 0, 273, 63)},
    {tableNames::gameResult, QRect(648, 2, 191, 25)},
    {gameName(tableNames::goalCaptions, 0), QRect(650, 28, 93, 33)},
    {gameName(tableNames::goalCaptions, 1), QRect(746, 28, 93, 33)},
};

TEST_F(MainWindowTest, EveryPanelStandsAtItsPlaceWithItsSize) {
    // The streamed name tells which control failed, since each entry is checked on its own.
    for (const Place& place : places) EXPECT_EQ(placeOf(place.name), place.rect) << place.name.toStdString();
}

// The sign is printed on the felt: no chip, OFF button, pile or big die may
// ever lie on it, nor may it leave the felt.
TEST(FeltSign, LiesOnTheFeltClearOfEveryChipPileAndDie) {
    // Chips are taken as 12-pixel squares for the overlap test.
    constexpr int chipSide = 12;
    const QRect sign = tablePlaces::feltSignPlace;
    // A QRect built from two corners includes the bottom-right point, so the -1 makes feltRight
    // and feltBottom the first pixels outside the felt.
    EXPECT_TRUE(QRect(QPoint(tableEdge::feltLeft, tableEdge::feltTop), QPoint(tableEdge::feltRight - 1, tableEdge::feltBottom - 1))
                    .contains(sign));
    const auto expectClear = [&sign](Point p, int side, const char* what) {
        EXPECT_FALSE(sign.intersects(QRect(p.x, p.y, side, side))) << what << " at " << p.x << ',' << p.y;
    };
    // Every seat is crossed with every bet kind in the catalogue, so a new bet kind is checked
    // against the sign automatically.
    for (int seat = 0; seat < seatCount; ++seat) {
        for (const BetKindFacts& f : betCatalogue()) {
            std::vector<Point> places;
            switch (f.chipSpot) {
                case ChipSpot::numbered: places = {chipPlace(seat, f.chip)}; break;
                // A don't-bar bet occupies two chip spots, 3 and 4, so both are tested.
                case ChipSpot::dontBar: places = {chipPlace(seat, 3), chipPlace(seat, 4)}; break;
                case ChipSpot::numberRow: places = {numberRowPlace(seat, f.row, f.chipStep, f.chipDy)}; break;
            }
            for (Point p : places) {
                expectClear(p, chipSide, "a chip");
                // Each chip's OFF button has its own place and size, derived from the chip's
                // point.
                expectClear(offButtonPlace(p), offButtonSize, "an OFF button");
            }
        }
    }
    const TableLayout layout;
    // Pile markers exist for the numbers 1 to 12, and both the primary and the alternate spot of
    // each must stay clear.
    for (int i = 1; i <= 12; ++i) {
        expectClear(layout.primaryMarker(i).place, chipSide, "a pile");
        expectClear(layout.alternateMarker(i).place, chipSide, "a pile");
    }
    for (Point p : bigDicePlaces) expectClear(p, bigDieSize, "a big die");
}

TEST_F(MainWindowTest, TheMoneyFiguresSitInTheirGoalLabels) {
    // 648 is the money display's left edge; the figures sit 14 and 112 pixels in, at y 44, inside
    // the caption rectangles that run from 650 and 746, each 93 wide.
    EXPECT_EQ(placeOf(gameName(tableNames::goalFigures, 0)).topLeft(), QPoint(648 + 14, 44));
    EXPECT_EQ(placeOf(gameName(tableNames::goalFigures, 1)).topLeft(), QPoint(648 + 112, 44));
    EXPECT_TRUE(placeOf(gameName(tableNames::goalCaptions, 0)).contains(placeOf(gameName(tableNames::goalFigures, 0))));
    EXPECT_TRUE(placeOf(gameName(tableNames::goalCaptions, 1)).contains(placeOf(gameName(tableNames::goalFigures, 1))));
}

TEST_F(MainWindowTest, TheTitleLabelsShareOnePlaceAndTheFirstTakesTheClicks) {
    EXPECT_EQ(placeOf(gameName(tableNames::gameTitles, 0)).topLeft(), QPoint(156, 34));
    EXPECT_EQ(placeOf(gameName(tableNames::gameTitles, 1)), placeOf(gameName(tableNames::gameTitles, 0)));
    const QPoint middle = placeOf(gameName(tableNames::gameTitles, 0)).center();
    // childAt at the shared centre returns the first label, so it lies above the second and
    // receives the clicks.
    EXPECT_EQ(window.childAt(middle), &control(gameName(tableNames::gameTitles, 0)));
}

TEST_F(MainWindowTest, TheVersionLabelStandsByTheBottomRightCorner) {
    const QRect version = placeOf(tableNames::version);
    constexpr int twipsPerPixel = 15;  // 96 dots per inch
    ASSERT_EQ(window.logicalDpiX(), 96);
    // Traced: left = 1024 - (width + 15) and top = 764 - (height + 30); the DPI assertion guards
    // the 15 pixels per step.
    EXPECT_EQ(version.left(), 1024 - (version.width() + twipsPerPixel));
    EXPECT_EQ(version.top(), 764 - (version.height() + 2 * twipsPerPixel));
    // The label must be wide enough for its whole caption in its own font.
    EXPECT_GE(version.width(), control(tableNames::version).fontMetrics().horizontalAdvance("Version 0.1.0"));
}

TEST_F(MainWindowTest, TheSmallTableSignIsCentredUnderThePurse) {
    window.smallTableSign().setPicture(QPixmap(240, 52));
    window.placeSmallTableSign();
    // A 240-pixel sign at x 392 puts its middle at 512, the window's middle; top 63 sits just
    // under the money row.
    EXPECT_EQ(placeOf(tableNames::smallTableSign), QRect(392, 63, 240, 52));
}

TEST_F(MainWindowTest, TheYesNoPanelAndTheLessonButtonFollowTheDealer) {
    window.setDealerHome(QPoint(620, 300));
    // Dealer (620, 300) gives (816, 226), an offset of (196, -74), the same as the dealer at (500,
    // 380) and the panel at (696, 306) in the places table.
    EXPECT_EQ(placeOf(tableNames::yesNo).topLeft(), QPoint(816, 226));
    // Level with him, right of the bet panels the first lesson points at.
    EXPECT_EQ(placeOf(tableNames::skipLesson).topLeft(), QPoint(660, 300));
}

TEST_F(MainWindowTest, TheMenuRowsStandInOrderInsideTheMenu) {
    const QRect menu = placeOf(betNames::menu);
    int previousTop = -1;
    // Rows 1 to 7 must each lie inside the menu and start below the previous row's bottom, so no
    // two overlap.
    for (int row = 1; row <= 7; ++row) {
        const QRect place = placeOf(gameName(betNames::menuRows, row));
        EXPECT_TRUE(menu.contains(place)) << row;
        EXPECT_GT(place.top(), previousTop) << row;
        previousTop = place.bottom();
    }
}

// Each value stands on the row of its title, in the order of the panel.
TEST_F(MainWindowTest, EveryStatisticStandsBesideItsTitle) {
    // Title indices as the panel lists them from top to bottom; index 7 comes second, matching the
    // caption table.
    const int valuesTopToBottom[] = {0, 7, 1, 2, 4, 3, 5, 6};
    int previousTop = -1;
    for (int value : valuesTopToBottom) {
        const QRect title = placeOf(gameName(tableNames::statisticsTitles, value));
        const QRect figure = placeOf(gameName(tableNames::statisticsValues, value));
        EXPECT_GT(title.top(), previousTop) << value;
        // Title left of its figure and both centred on the same y, so each value reads on its
        // title's row.
        EXPECT_LT(title.right(), figure.left()) << value;
        EXPECT_EQ(title.center().y(), figure.center().y()) << value;
        EXPECT_TRUE(placeOf(tableNames::statistics).contains(figure)) << value;
        previousTop = title.bottom();
    }
}

// Tries TextLabel, then QAbstractButton, then ShapeButton; any other widget gives "(no caption)",
// which fails every expected text, including an empty one.
QString captionOf(QWidget& control) {
    if (auto* label = qobject_cast<TextLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
    if (auto* shape = qobject_cast<ShapeButton*>(&control)) return shape->caption();
    return "(no caption)";
}

struct Caption {
    QString name;
    const char* text;
};

// Texts are compared exactly, leading spaces and the empty second title included.
const Caption captions[] = {
    {gameName(betNames::menuRows, 1), "Pass Line Bet"},
    {gameName(betNames::menuRows, 2), "Free Odds Bet"},
    {gameName(betNames::menuRows, 3), "Place Bet"},
    {gameName(betNames::menuRows, 4), "Buy Bet"},
    {gameName(betNames::menuRows, 5), "Proposition Bet"},
    {gameName(betNames::menuRows, 6), "Big 6 | 8 Bet"},
    {gameName(betNames::menuRows, 7), "Field Bet"},
    {gameName(betNames::wayButtons, 1), "Right Way Bets"},
    {gameName(betNames::wayButtons, 2), "Wrong Way Bets"},
    {betNames::rollDice, "Roll Dice"},
    {betNames::options, "Game Options"},
    {tableNames::moneyOutHeading, "$ Money Out In Bets $"},
    {gameName(tableNames::peripheryButtons, 0), "History"},
    {gameName(tableNames::peripheryButtons, 1), "Reset"},
    {gameName(tableNames::goalCaptions, 0), "Win Goal"},
    {gameName(tableNames::goalCaptions, 1), "Loss Limit"},
    {tableNames::statisticsHeading, "Game Stats"},
    {gameName(tableNames::statisticsTitles, 0), "Rolls Since Last Point"},
    {gameName(tableNames::statisticsTitles, 7), "Rolls This Player"},
    {gameName(tableNames::statisticsTitles, 1), "Point to Make"},
    {gameName(tableNames::statisticsTitles, 2), "Point This Roll"},
    {gameName(tableNames::statisticsTitles, 4), "Bank Roll"},
    {gameName(tableNames::statisticsTitles, 3), "Money On the Table"},
    {gameName(tableNames::statisticsTitles, 5), "Results Overall"},
    {gameName(tableNames::statisticsTitles, 6), "ResultsThis Roll"},
    {tableNames::bankRoll, "Bank Roll"},
    {tableNames::end, "End"},
    {tableNames::legendHeading, "Place, Free Odds, \"No\" Bet, Buy"},
    {tableNames::legendOff, "X"},
    {tableNames::hideLegend, "S"},
    {gameName(tableNames::legendPlayers, 0), "Player 1"},
    {gameName(tableNames::legendPlayers, 5), "Player 6"},
    {tableNames::resultsHeading, "Results This Roll"},
    {tableNames::winnersHeading, "Winners"},
    {tableNames::losersHeading, "Losers"},
    {tableNames::hideResults, "X"},
    {tableNames::sameBetsAgain, "Same Bets"},
    {tableNames::yes, "Yes"},
    {tableNames::no, "No"},
    {tableNames::noWarning, "Don't show this warning"},
    {tableNames::skipLesson, "Skip this lesson"},
    {gameName(tableNames::gameTitles, 0), "      1 Rollwell Game"},
    {gameName(tableNames::gameTitles, 1), ""},
    {tableNames::version, "Version 0.1.0"},
};

TEST_F(MainWindowTest, EveryControlCarriesItsCaption) {
    for (const Caption& caption : captions)
        EXPECT_EQ(captionOf(control(caption.name)), caption.text) << caption.name.toStdString();
}

TEST_F(MainWindowTest, TheEmptyFiguresAndListsAreThereToBeFilled) {
    const QStringList emptyAtStart{tableNames::moneyOnTable,
                                   tableNames::gameResult,
                                   gameName(tableNames::goalFigures, 0),
                                   gameName(tableNames::goalFigures, 1),
                                   tableNames::purse,
                                   tableNames::sessions,
                                   gameName(tableNames::winLoss, 0),
                                   gameName(tableNames::winLoss, 1)};
    // These labels exist at start with no text and are filled later by showTable and showMoney.
    for (const QString& name : emptyAtStart) EXPECT_EQ(captionOf(control(name)), "") << name.toStdString();
    // All eight statistics value labels start empty.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(captionOf(control(gameName(tableNames::statisticsValues, i))), "") << i;
}

struct Showing {
    QString name;
    bool visible;
};

// The table as the start-up leaves it: the purse and money panels come with
// the sign-in, "History" and "Reset" with the first bankroll, the rest when asked.
const Showing atStart[] = {
    {betNames::menu, true},
    {tableNames::statistics, true},
    {tableNames::legend, true},
    {gameName(tableNames::gameTitles, 0), true},
    {tableNames::version, true},
    {tableNames::pursePanel, false},
    {tableNames::moneyOut, false},
    {tableNames::moneyDisplay, false},
    {gameName(tableNames::peripheryPanels, 0), false},
    {gameName(tableNames::peripheryPanels, 1), false},
    {tableNames::results, false},
    {tableNames::yesNo, false},
    {tableNames::skipLesson, false},
};

TEST_F(MainWindowTest, ShowsOnlyWhatTheStartOfTheGameShows) {
    // isVisible also needs the window shown, which the fixture's SetUp does.
    for (const Showing& showing : atStart)
        EXPECT_EQ(control(showing.name).isVisible(), showing.visible) << showing.name.toStdString();
}

}  // namespace
}  // namespace rollwell
