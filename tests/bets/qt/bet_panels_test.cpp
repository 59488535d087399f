/*
 * Drives the bet menu's Qt panels through the BetPanelsTest fixture by clicking and pointing at
 * controls found by their object names. It then checks the texts, colours and positions the panels
 * show, and the bets and switches they leave in the fixture's table. A menu row opens its category
 * panel, and a click on an amount cell opens the amount panel beside it. A click on one of that
 * panel's five amount labels places that many units on the slot behind the cell. Several tests are
 * parameterised: each case struct carries the row, the cell names and the expected figures, and
 * its PrintTo names the case in test output.
 */
#include <QFontMetrics>
#include <QCheckBox>
#include <QSlider>
#include <algorithm>
#include <ostream>

#include "bets/qt/bet_control_names.h"
#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/bet_panels_fixture.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell::testing {
namespace {

// One click path through a category: menu row, amount cell and amount label, then the cell text,
// bet slot and dollar figure expected from it.
struct AmountCase {
    int menuRow;
    QString amountCell;
    int amountLabel;  // 0..4
    const char* shown;
    // Index into the human seat's bets array that the cell's bet lands in; the cases tie, for
    // instance, the field cell to slot 33.
    int slot;
    int dollars;
};

// Names each instance by its cell and label in gtest output instead of a byte dump of the struct.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.amountCell.toStdString() << '_' << c.amountLabel; }

class AmountLabelTest : public BetPanelsTest, public ::testing::WithParamInterface<AmountCase> {};

// The whole click path must leave four marks: the cell text, the stake in the slot, the chosen
// label's highlight colour and at least one table refresh.
TEST_P(AmountLabelTest, ClickPutsTheBetOnTheTableAndShowsIt) {
    const AmountCase& c = GetParam();
    clickOn(gameName(betNames::menuRows, c.menuRow));
    clickOn(c.amountCell);
    ASSERT_TRUE(shows(betNames::amountPanel));
    clickOn(gameName(betNames::amountLabels, c.amountLabel));
    EXPECT_EQ(textOf(c.amountCell), c.shown);
    EXPECT_EQ(table->human().bets[c.slot], Money::dollars(c.dollars));
    EXPECT_EQ(control<TextLabel>(gameName(betNames::amountLabels, c.amountLabel)).backgroundColour(),
              betColour::amountChosen);
    EXPECT_GT(tableRefreshes, 0);
}

// With the $2 unit, label n stands for n + 1 units on most cells: label 2 on the pass/come cell
// gives 3 × $2 = $6, and label 4 on the field gives $10. The buy row counts from $20, so its label
// 1 gives $40. Some cells, such as place cell 0 and the horn cell, show other sums for the same
// label.
INSTANTIATE_TEST_SUITE_P(
    UnitOfTwo, AmountLabelTest,
    ::testing::Values(AmountCase{1, betNames::passComeAmount, 2, "$ 6.00", 1, 6},
                      AmountCase{3, gameName(betNames::placeAmounts, 0), 2, "$ 10.00", 8, 10},
                      AmountCase{3, gameName(betNames::placeAmounts, 2), 2, "$ 6.00", 10, 6},
                      AmountCase{4, gameName(betNames::buyAmounts, 1), 1, "$ 40.00", 15, 40},
                      AmountCase{5, gameName(betNames::propositionAmounts, 3), 0, "$ 8.00", 23, 8},
                      AmountCase{5, gameName(betNames::propositionAmounts, 0), 4, "$ 10.00", 20, 10},
                      AmountCase{6, gameName(betNames::bigSixEightAmounts, 1), 1, "$ 4.00", 32, 4},
                      AmountCase{7, betNames::fieldAmount, 4, "$ 10.00", 33, 10}));

// The label texts carry a leading space and two spaces around the equals sign, and switch to the
// plural from two units on.
TEST_F(BetPanelsTest, AmountLabelsReadTheUnit) {
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 0)), " 1 Bet Unit  =  $ 2.00");
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 4)), " 5 Bet Units  =  $ 10.00");
}

// On buy row 4 one unit becomes $20, and a one-unit buy then shows a $1 commission in its own
// cell.
TEST_F(BetPanelsTest, BuyRowOffersAmountsFromTwentyWithACommission) {
    clickOn(gameName(betNames::menuRows, 4));
    clickOn(gameName(betNames::buyAmounts, 0));
    EXPECT_EQ(textOf(gameName(betNames::amountLabels, 0)), " 1 Bet Unit  =  $ 20.00");
    clickOn(gameName(betNames::amountLabels, 0));
    EXPECT_EQ(textOf(gameName(betNames::buyCommissions, 0)), "$ 1.00");
}

// The amount panel's left edge meets the place panel's right edge, and its top sits 24 pixels
// above the pointed caption's top, taken as panel y plus caption y.
TEST_F(BetPanelsTest, AmountPanelStandsBesideItsCategoryPanel) {
    clickOn(gameName(betNames::menuRows, 3));
    clickOn(gameName(betNames::placeAmounts, 3));
    QWidget& place = control(betNames::placePanel);
    QWidget& amounts = control(betNames::amountPanel);
    EXPECT_EQ(amounts.x(), place.x() + place.width());
    EXPECT_EQ(amounts.y(), place.y() + control(gameName(betNames::placeCaptions, 3)).y() - 24);
}

// No Bet clears the bet of the cell that opened the amount panel: both the cell text and slot 33
// go back to empty.
TEST_F(BetPanelsTest, NoBetTakesBackTheBetOfTheOpenRow) {
    clickOn(gameName(betNames::menuRows, 7));
    clickOn(betNames::fieldAmount);
    clickOn(gameName(betNames::amountLabels, 1));
    clickOn(betNames::noBetAmount);
    EXPECT_EQ(textOf(betNames::fieldAmount), "");
    EXPECT_EQ(table->human().bets[33], Money{});
}

// Two place bets are set, then one click on the take-down control empties both cells and slot 10,
// which the amount cases map to place cell 2.
TEST_F(BetPanelsTest, TakePlaceBetsDownEmptiesTheirCells) {
    clickOn(gameName(betNames::menuRows, 3));
    clickOn(gameName(betNames::placeAmounts, 0));
    clickOn(gameName(betNames::amountLabels, 0));
    clickOn(gameName(betNames::placeAmounts, 2));
    clickOn(gameName(betNames::amountLabels, 4));
    clickOn(betNames::takePlaceBetsDown);
    EXPECT_EQ(textOf(gameName(betNames::placeAmounts, 0)), "");
    EXPECT_EQ(textOf(gameName(betNames::placeAmounts, 2)), "");
    EXPECT_EQ(table->human().bets[10], Money{});
}

// One check box on a menu row and the TableState member it must toggle, held as a pointer to
// member so one test body serves every switch.
struct SwitchCase {
    int menuRow;
    const char* box;
    bool TableState::*flag;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.box; }

class SwitchTest : public BetPanelsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, CheckBoxSetsItsSwitch) {
    // A pass line bet on a point of 6 comes first, and the test then requires the box to be
    // visible before it clicks.
    pointWithPassLine(6, 10);
    clickOn(gameName(betNames::menuRows, GetParam().menuRow));
    QCheckBox& box = control<QCheckBox>(GetParam().box);
    ASSERT_TRUE(box.isVisible());
    box.click();
    // Applies the member pointer to the fixture's table, so each case reads its own flag; two
    // clicks must turn it on and then back off.
    EXPECT_TRUE((*table).*GetParam().flag);
    box.click();
    EXPECT_FALSE((*table).*GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(FourSwitches, SwitchTest,
                         ::testing::Values(SwitchCase{3, betNames::placeBetsOff, &TableState::placeBetsOff},
                                           SwitchCase{4, betNames::buyBetsOff, &TableState::buyBetsOff},
                                           SwitchCase{2, betNames::oddsOffThisRoll, &TableState::oddsOffThisRoll}));

// Turning place bets off also writes the first status line.
TEST_F(BetPanelsTest, PlaceBetsOffWritesItsStatusLine) {
    clickOn(gameName(betNames::menuRows, 3));
    control<QCheckBox>(betNames::placeBetsOff).click();
    EXPECT_EQ(table->statusLines[0], "Place Bets Are Off");
}

// A caption to point at, the cells where its true odds and house edge show, and the texts expected
// there.
struct InfoCase {
    int menuRow;
    QString row;
    const char* trueOddsCell;
    const char* trueOdds;
    const char* edgeCell;
    const char* edge;
};

void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.row.toStdString(); }

class InfoTest : public BetPanelsTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoTest, PointingAtARowShowsItsOddsAndEdge) {
    const InfoCase& c = GetParam();
    clickOn(gameName(betNames::menuRows, c.menuRow));
    pointAt(c.row);
    // An empty cell name skips the true-odds check; the buy case uses this, so only its edge is
    // compared.
    if (*c.trueOddsCell) {
        EXPECT_EQ(textOf(c.trueOddsCell), c.trueOdds);
    }
    EXPECT_EQ(textOf(c.edgeCell), c.edge);
    // The pointed caption also takes the pointed-row colour.
    EXPECT_EQ(control<TextLabel>(c.row).backgroundColour(), betColour::pointedRow);
}

// The buy case expects a negative edge, -19.92%, so the edge cell must show the sign; the horn
// caption expects Varies instead of a ratio.
INSTANTIATE_TEST_SUITE_P(
    Rows, InfoTest,
    ::testing::Values(InfoCase{3, gameName(betNames::placeCaptions, 2), betNames::placeTrueOdds, "6 - 5",
                               betNames::placeEdge, "1.52%"},
                      InfoCase{3, gameName(betNames::placeCaptions, 0), betNames::placeTrueOdds, "2 - 1",
                               betNames::placeEdge, "6.67%"},
                      InfoCase{4, gameName(betNames::buyCaptions, 5), "", "", betNames::buyEdge, "-19.92%"},
                      InfoCase{5, gameName(betNames::propositionCaptions, 2), betNames::propositionTrueOdds, "17 - 1",
                               betNames::propositionEdge, "11.11%"},
                      InfoCase{5, gameName(betNames::propositionCaptions, 3), betNames::propositionTrueOdds, "Varies",
                               betNames::propositionEdge, "12.50%"}));

// The figures no row is pointed at for are this table's from the start
// (tests/bets/bet_info_test.cpp works them out); the line panels' follow
// the point and the game odds.
TEST_F(BetPanelsTest, PanelsTellTheFiguresOfThisTable) {
    // Before any roll, the figures are the table's opening ones.
    EXPECT_EQ(textOf(betNames::passComeEdge), "1.41%");
    EXPECT_EQ(textOf(betNames::passComeOddsNote), "Free Odds Bets on the number reduces house vigorish to 0.85%");
    EXPECT_EQ(textOf(betNames::dontPassComeEdge), "-4.57%");
    EXPECT_EQ(textOf(betNames::rightOddsEdge), "0.85%");
    EXPECT_EQ(textOf(betNames::layOddsEdge), "0.24%");
    EXPECT_EQ(textOf(betNames::bigSixEightTrueOdds), "31 - 5");
    EXPECT_EQ(textOf(betNames::bigSixEightEdge), "72.22%");
    EXPECT_EQ(textOf(betNames::fieldEdge), "5.56%");

    // With a point of 6 and $10 on the pass line, the pass/come edge turns negative, and the odds
    // note speaks of an edge for the player instead of a reduced vigorish.
    pointWithPassLine(6, 10);
    EXPECT_EQ(textOf(betNames::passComeEdge), "-5.79%");
    EXPECT_EQ(textOf(betNames::passComeOddsNote),
              "Free Odds Bets on the number leave the player an edge of 3.52%");
    // Changing the game odds to 2x rewrites the don't pass/come odds note as well.
    menu->chooseGameOdds("2x");
    EXPECT_EQ(textOf(betNames::dontPassComeOddsNote),
              "Free Odds (Lay) on the number leave the player an edge of 1.07%");
}

// Only the horn caption, proposition row 3, shows the horn note; pointing at row 2 hides it again.
TEST_F(BetPanelsTest, HornRowShowsItsNoteAndOtherRowsHideIt) {
    clickOn(gameName(betNames::menuRows, 5));
    pointAt(gameName(betNames::propositionCaptions, 3));
    EXPECT_TRUE(shows(betNames::hornNote));
    pointAt(gameName(betNames::propositionCaptions, 2));
    EXPECT_FALSE(shows(betNames::hornNote));
}

// Pointing at the horn, with a bet on a row below it: the note stands level
// with the horn beside the panels, covering neither of them, whether the
// amount panel is open for another row, closed, or opened for the horn.
TEST_F(BetPanelsTest, HornNoteStandsBesideThePanelsItExplains) {
    // A $2 bet on proposition cell 6 fills a row below the horn, so that amount cell is in use
    // while the note stands.
    clickOn(gameName(betNames::menuRows, 5));
    clickOn(gameName(betNames::propositionAmounts, 6));
    clickOn(gameName(betNames::amountLabels, 0));
    ASSERT_EQ(textOf(gameName(betNames::propositionAmounts, 6)), "$ 2.00");
    TextLabel& note = control<TextLabel>(betNames::hornNote);
    QWidget& panel = control(betNames::propositionPanel);
    QWidget& amounts = control(betNames::amountPanel);
    // Runs each geometry check under the given label. The note must show and overlap neither the
    // proposition panel nor an open amount panel. It must top-align with the horn caption, start
    // less than 10 pixels past whichever panel is rightmost, and end at x 840 or less.
    const auto expectClear = [&](const char* moment) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(note.isVisible());
        EXPECT_FALSE(note.geometry().intersects(panel.geometry()));
        if (amounts.isVisible()) EXPECT_FALSE(note.geometry().intersects(amounts.geometry()));
        EXPECT_EQ(note.y(), panel.y() + control(gameName(betNames::propositionCaptions, 3)).y());
        EXPECT_LT(note.x() - (amounts.isVisible() ? amounts : panel).geometry().right(), 10);
        EXPECT_LE(note.geometry().right(), 840);  // short of the statistics column
    };
    pointAt(gameName(betNames::propositionCaptions, 3));
    expectClear("amounts open for the hard 8");
    // Clicking the same menu row again gives the closed-amounts layout, and the pointer is moved
    // back to the horn for it.
    clickOn(gameName(betNames::menuRows, 5));
    pointAt(gameName(betNames::propositionCaptions, 3));
    expectClear("amounts closed");
    // Clicking the horn's own amount cell opens the amounts for it, the third layout.
    clickOn(gameName(betNames::propositionAmounts, 3));
    expectClear("amounts opened for the horn");

    // Lays the note's text out word-wrapped in its width less 4 pixels, inside a 1000-pixel-tall
    // box, and requires the wrapped height to fit the note's height less 4 as well.
    const QRect words = QFontMetrics(note.font()).boundingRect(QRect(0, 0, note.width() - 4, 1000),
                                                                 Qt::TextWordWrap, note.text());
    EXPECT_LE(words.height(), note.height() - 4);
}

// The lessons speak of green boxes: the cells a bet's amount shows in are
// green on every panel; the figures beside them (commission, win, the line
// bet the odds go on) keep the panels' dark cells.
TEST_F(BetPanelsTest, BetAmountCellsAreTheGreenBoxesTheLessonsName) {
    // A named cell and whether it must be a bet box.
    struct Case {
        QString cell;
        bool green;
    };
    const Case cases[] = {
        {betNames::passComeAmount, true},
        {betNames::dontPassComeAmount, true},
        {betNames::fieldAmount, true},
        {gameName(betNames::placeAmounts, 0), true},
        {gameName(betNames::placeAmounts, 5), true},
        {gameName(betNames::buyAmounts, 2), true},
        {gameName(betNames::layAmounts, 4), true},
        {gameName(betNames::propositionAmounts, 0), true},
        {gameName(betNames::propositionAmounts, 10), true},
        {gameName(betNames::bigSixEightAmounts, 1), true},
        {gameName(betNames::rightOddsBets, 3), true},
        {gameName(betNames::layOddsBets, 0), true},
        {gameName(betNames::buyCommissions, 2), false},
        {gameName(betNames::layWins, 4), false},
        {gameName(betNames::layCommissions, 1), false},
        {gameName(betNames::rightOddsLineBets, 3), false},
        {gameName(betNames::layOddsDontBets, 0), false},
        {gameName(betNames::layOddsWins, 0), false},
    };
    // Bet boxes must equal betColour::betBox and be plainly green, with the green channel more
    // than twice the larger of red and blue; the rest must equal the panels' cell colour.
    for (const Case& c : cases) {
        const QColor background = control<TextLabel>(c.cell).backgroundColour();
        if (c.green) {
            EXPECT_EQ(background, betColour::betBox) << c.cell.toStdString();
            EXPECT_GT(background.green(), 2 * std::max(background.red(), background.blue())) << c.cell.toStdString();
        } else {
            EXPECT_EQ(background, panelColour::cell) << c.cell.toStdString();
        }
    }
}

// Moving the pointer from place caption 2 to caption 4 must give caption 2 its place-row colour
// back.
TEST_F(BetPanelsTest, MovingToAnotherRowGivesThePreviousItsColourBack) {
    clickOn(gameName(betNames::menuRows, 3));
    pointAt(gameName(betNames::placeCaptions, 2));
    pointAt(gameName(betNames::placeCaptions, 4));
    EXPECT_EQ(control<TextLabel>(gameName(betNames::placeCaptions, 2)).backgroundColour(), betColour::placeRow);
}

TEST_F(BetPanelsTest, FreeOddsAreSizedFromThePassLineAndPlaced) {
    // With point 5 and $10 on the pass line, only the odds cell for that point (index 1, not 0)
    // shows, and the line bet cell beside it reads $10.
    pointWithPassLine(5, 10);
    clickOn(gameName(betNames::menuRows, 2));
    ASSERT_TRUE(shows(gameName(betNames::rightOddsBets, 1)));
    EXPECT_FALSE(shows(gameName(betNames::rightOddsBets, 0)));
    EXPECT_EQ(textOf(gameName(betNames::rightOddsLineBets, 1)), "$ 10.00");
    clickOn(gameName(betNames::rightOddsBets, 1));
    ASSERT_TRUE(shows(betNames::oddsAmountPanel));
    // At 1x the offered odds amount equals the $10 line bet; clicking it places $10 in slot 3, and
    // No Bet Odds empties the cell again.
    EXPECT_EQ(textOf(betNames::oddsAmount), "$ 10.00");
    clickOn(betNames::oddsAmount);
    EXPECT_EQ(textOf(gameName(betNames::rightOddsBets, 1)), "$ 10.00");
    EXPECT_EQ(table->human().bets[3], Money::dollars(10));
    clickOn(betNames::noBetOdds);
    EXPECT_EQ(textOf(gameName(betNames::rightOddsBets, 1)), "");
}

TEST_F(BetPanelsTest, LayBetFollowsTheWinSetOnTheSlider) {
    // With a point of 6 and way button 2 clicked, menu row 3 must show the lay panel.
    pointWithPassLine(6, 10);
    clickOn(gameName(betNames::wayButtons, 2));
    clickOn(gameName(betNames::menuRows, 3));
    ASSERT_TRUE(shows(betNames::layPanel));
    clickOn(gameName(betNames::layAmounts, 0));
    ASSERT_TRUE(shows(betNames::layAmountPanel));
    // The slider value is the win in dollars: 30 shows $30.00, and setting it must put $60 on the
    // lay cell with a $2 commission.
    control<QSlider>(betNames::layWinSlider).setValue(30);
    EXPECT_EQ(textOf(betNames::layWinAmount), "$ 30.00");
    clickOn(betNames::setLayWin);
    EXPECT_EQ(textOf(gameName(betNames::layAmounts, 0)), "$ 60.00");
    EXPECT_EQ(textOf(gameName(betNames::layCommissions, 0)), "$ 2.00");
    clickOn(betNames::noBetLay);
    EXPECT_EQ(textOf(gameName(betNames::layAmounts, 0)), "");
}

// Every column head shows its whole text within its column.
TEST_F(BetPanelsTest, ColumnHeadsFitTheirColumns) {
    // Column heads are found by their text among unnamed, non-empty labels; the final count makes
    // sure the loop matched at least the two heads.
    int heads = 0;
    for (TextLabel* label : window.findChildren<TextLabel*>()) {
        if (!label->objectName().isEmpty() || label->text().isEmpty()) continue;
        if (label->text() != "Don't Pass/Come" && label->text() != "to   Win") continue;
        ++heads;
        // The horizontal advance is the width the text takes in the label's font, and it must not
        // exceed the label's width.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
    EXPECT_GE(heads, 2);
}

}  // namespace
}  // namespace rollwell::testing
