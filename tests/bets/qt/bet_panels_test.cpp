#include <QFontMetrics>
#include <QCheckBox>
#include <QSlider>
#include <algorithm>
#include <ostream>

#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/bet_panels_fixture.h"
#include "kit/qt/panel_looks.h"

namespace rollwell::testing {
namespace {

struct AmountCase {
    const char* menuRow;
    const char* amountCell;
    int amountLabel;  // 0..4
    const char* shown;
    int slot;
    int dollars;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.amountCell << '_' << c.amountLabel; }

class AmountLabelTest : public BetPanelsTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(AmountLabelTest, ClickPutsTheBetOnTheTableAndShowsIt) {
    const AmountCase& c = GetParam();
    clickOn(c.menuRow);
    clickOn(c.amountCell);
    ASSERT_TRUE(shows("ssp_betAmount"));
    clickOn(QString("fxl_betUnit_%1").arg(c.amountLabel));
    EXPECT_EQ(textOf(c.amountCell), c.shown);
    EXPECT_EQ(table->betAmount[c.slot][1], Money::dollars(c.dollars));
    EXPECT_EQ(control<TextLabel>(QString("fxl_betUnit_%1").arg(c.amountLabel)).backgroundColour(),
              betColour::amountChosen);
    EXPECT_GT(tableRefreshes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    UnitOfTwo, AmountLabelTest,
    ::testing::Values(AmountCase{"fxl_menu_1", "fx_passComeBetAmount", 2, "$ 6.00", 1, 6},
                      AmountCase{"fxl_menu_3", "fxl_placeBetAmount_0", 2, "$ 10.00", 8, 10},
                      AmountCase{"fxl_menu_3", "fxl_placeBetAmount_2", 2, "$ 6.00", 10, 6},
                      AmountCase{"fxl_menu_4", "fxl_buyBetAmount_1", 1, "$ 40.00", 15, 40},
                      AmountCase{"fxl_menu_5", "fxl_propBetAmnt_3", 0, "$ 8.00", 23, 8},
                      AmountCase{"fxl_menu_5", "fxl_propBetAmnt_0", 4, "$ 10.00", 20, 10},
                      AmountCase{"fxl_menu_6", "fxl_big6_8BetAmount_1", 1, "$ 4.00", 32, 4},
                      AmountCase{"fxl_menu_7", "fxl_fieldBetAmount", 4, "$ 10.00", 33, 10}));

TEST_F(BetPanelsTest, AmountLabelsReadTheUnit) {
    EXPECT_EQ(textOf("fxl_betUnit_0"), " 1 Bet Unit  =  $ 2.00");
    EXPECT_EQ(textOf("fxl_betUnit_4"), " 5 Bet Units  =  $ 10.00");
}

TEST_F(BetPanelsTest, BuyRowOffersAmountsFromTwentyWithACommission) {
    clickOn("fxl_menu_4");
    clickOn("fxl_buyBetAmount_0");
    EXPECT_EQ(textOf("fxl_betUnit_0"), " 1 Bet Unit  =  $ 20.00");
    clickOn("fxl_betUnit_0");
    EXPECT_EQ(textOf("fxl_buyBetCommission_0"), "$ 1.00");
}

TEST_F(BetPanelsTest, AmountPanelStandsBesideItsCategoryPanel) {
    clickOn("fxl_menu_3");
    clickOn("fxl_placeBetAmount_3");
    QWidget& place = control("ssp_placeBets_0");
    QWidget& amounts = control("ssp_betAmount");
    EXPECT_EQ(amounts.x(), place.x() + place.width());
    EXPECT_EQ(amounts.y(), place.y() + control("fxl_placeBet_3").y() - 24);
}

TEST_F(BetPanelsTest, NoBetTakesBackTheBetOfTheOpenRow) {
    clickOn("fxl_menu_7");
    clickOn("fxl_fieldBetAmount");
    clickOn("fxl_betUnit_1");
    clickOn("ssc_noBetAmount");
    EXPECT_EQ(textOf("fxl_fieldBetAmount"), "");
    EXPECT_EQ(table->betAmount[33][1], Money{});
}

TEST_F(BetPanelsTest, TakePlaceBetsDownEmptiesTheirCells) {
    clickOn("fxl_menu_3");
    clickOn("fxl_placeBetAmount_0");
    clickOn("fxl_betUnit_0");
    clickOn("fxl_placeBetAmount_2");
    clickOn("fxl_betUnit_4");
    clickOn("ssc_placeBetsDown");
    EXPECT_EQ(textOf("fxl_placeBetAmount_0"), "");
    EXPECT_EQ(textOf("fxl_placeBetAmount_2"), "");
    EXPECT_EQ(table->betAmount[10][1], Money{});
}

struct SwitchCase {
    const char* menuRow;
    const char* box;
    bool TableState::*flag;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.box; }

class SwitchTest : public BetPanelsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, CheckBoxSetsItsSwitch) {
    pointWithPassLine(6, 10);
    clickOn(GetParam().menuRow);
    QCheckBox& box = control<QCheckBox>(GetParam().box);
    ASSERT_TRUE(box.isVisible());
    box.click();
    EXPECT_TRUE((*table).*GetParam().flag);
    box.click();
    EXPECT_FALSE((*table).*GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(FourSwitches, SwitchTest,
                         ::testing::Values(SwitchCase{"fxl_menu_3", "chk_plqceBetsOff", &TableState::placeBetsOff},
                                           SwitchCase{"fxl_menu_4", "chk_buyBetsOff", &TableState::buyBetsOff},
                                           SwitchCase{"fxl_menu_2", "chk_freeOdds", &TableState::oddsOffThisRoll}));

TEST_F(BetPanelsTest, PlaceBetsOffWritesItsStatusLine) {
    clickOn("fxl_menu_3");
    control<QCheckBox>("chk_plqceBetsOff").click();
    EXPECT_EQ(table->statusLines[0], "Place Bets Are Off");
}

struct InfoCase {
    const char* menuRow;
    const char* row;
    const char* trueOddsCell;
    const char* trueOdds;
    const char* edgeCell;
    const char* edge;
};

void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.row; }

class InfoTest : public BetPanelsTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoTest, PointingAtARowShowsItsOddsAndEdge) {
    const InfoCase& c = GetParam();
    clickOn(c.menuRow);
    pointAt(c.row);
    if (*c.trueOddsCell) {
        EXPECT_EQ(textOf(c.trueOddsCell), c.trueOdds);
    }
    EXPECT_EQ(textOf(c.edgeCell), c.edge);
    EXPECT_EQ(control<TextLabel>(c.row).backgroundColour(), betColour::pointedRow);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, InfoTest,
    ::testing::Values(InfoCase{"fxl_menu_3", "fxl_placeBet_2", "fxl_placeBetsTrueOdds_1", "6 - 5", "fxl_placeHouseVig_1", "1.52%"},
                      InfoCase{"fxl_menu_3", "fxl_placeBet_0", "fxl_placeBetsTrueOdds_1", "2 - 1", "fxl_placeHouseVig_1", "6.67%"},
                      InfoCase{"fxl_menu_4", "fxl_buyBet_5", "", "", "fxl_buyHouseVig_1", "5.00%"},
                      InfoCase{"fxl_menu_5", "fxl_propBet_2", "fxl_propBetTrueOdds_1", "17 - 1", "fxl_houseVig_1", "11.11%"},
                      InfoCase{"fxl_menu_5", "fxl_propBet_3", "fxl_propBetTrueOdds_1", "Varies", "fxl_houseVig_1", "12.50%"}));

TEST_F(BetPanelsTest, HornRowShowsItsNoteAndOtherRowsHideIt) {
    clickOn("fxl_menu_5");
    pointAt("fxl_propBet_3");
    EXPECT_TRUE(shows("fxl_hornInfo"));
    pointAt("fxl_propBet_2");
    EXPECT_FALSE(shows("fxl_hornInfo"));
}

// Pointing at the horn, with a bet on a row below it: the note stands level
// with the horn beside the panels, covering neither of them, whether the
// amount panel is open for another row, closed, or opened for the horn.
TEST_F(BetPanelsTest, HornNoteStandsBesideThePanelsItExplains) {
    clickOn("fxl_menu_5");
    clickOn("fxl_propBetAmnt_6");
    clickOn("fxl_betUnit_0");
    ASSERT_EQ(textOf("fxl_propBetAmnt_6"), "$ 2.00");
    TextLabel& note = control<TextLabel>("fxl_hornInfo");
    QWidget& panel = control("ssp_propositonBets");
    QWidget& amounts = control("ssp_betAmount");
    const auto expectClear = [&](const char* moment) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(note.isVisible());
        EXPECT_FALSE(note.geometry().intersects(panel.geometry()));
        if (amounts.isVisible()) EXPECT_FALSE(note.geometry().intersects(amounts.geometry()));
        EXPECT_EQ(note.y(), panel.y() + control("fxl_propBet_3").y());
        EXPECT_LT(note.x() - (amounts.isVisible() ? amounts : panel).geometry().right(), 10);
        EXPECT_LE(note.geometry().right(), 840);  // short of the statistics column
    };
    pointAt("fxl_propBet_3");
    expectClear("amounts open for the hard 8");
    clickOn("fxl_menu_5");
    pointAt("fxl_propBet_3");
    expectClear("amounts closed");
    clickOn("fxl_propBetAmnt_3");
    expectClear("amounts opened for the horn");

    const QRect words = QFontMetrics(note.font()).boundingRect(QRect(0, 0, note.width() - 4, 1000),
                                                                 Qt::TextWordWrap, note.text());
    EXPECT_LE(words.height(), note.height() - 4);
}

// The lessons speak of green boxes: the cells a bet's amount shows in are
// green on every panel; the figures beside them (commission, win, the line
// bet the odds go on) keep the panels' dark cells.
TEST_F(BetPanelsTest, BetAmountCellsAreTheGreenBoxesTheLessonsName) {
    struct Case {
        const char* cell;
        bool green;
    };
    const Case cases[] = {
        {"fx_passComeBetAmount", true},   {"fxl_dontPassComeAmount", true}, {"fxl_fieldBetAmount", true},
        {"fxl_placeBetAmount_0", true},   {"fxl_placeBetAmount_5", true},   {"fxl_buyBetAmount_2", true},
        {"fxl_layBetAmount_4", true},     {"fxl_propBetAmnt_0", true},      {"fxl_propBetAmnt_10", true},
        {"fxl_big6_8BetAmount_1", true},  {"fxl_RFreeOddsBet_3", true},     {"fxl_freeLayOddsBet_0", true},
        {"fxl_buyBetCommission_2", false}, {"fxl_layWinAmount_4", false},   {"fxl_layBetCommission_1", false},
        {"fxl_pass_come_3", false},       {"fxl_dontPass_Come_0", false},   {"fxl_freeLayOddsWin_0", false},
    };
    for (const Case& c : cases) {
        const QColor background = control<TextLabel>(c.cell).backgroundColour();
        if (c.green) {
            EXPECT_EQ(background, betColour::betBox) << c.cell;
            EXPECT_GT(background.green(), 2 * std::max(background.red(), background.blue())) << c.cell;
        } else {
            EXPECT_EQ(background, panelColour::cell) << c.cell;
        }
    }
}

TEST_F(BetPanelsTest, MovingToAnotherRowGivesThePreviousItsColourBack) {
    clickOn("fxl_menu_3");
    pointAt("fxl_placeBet_2");
    pointAt("fxl_placeBet_4");
    EXPECT_EQ(control<TextLabel>("fxl_placeBet_2").backgroundColour(), betColour::placeRow);
}

TEST_F(BetPanelsTest, FreeOddsAreSizedFromThePassLineAndPlaced) {
    pointWithPassLine(5, 10);
    clickOn("fxl_menu_2");
    ASSERT_TRUE(shows("fxl_RFreeOddsBet_1"));
    EXPECT_FALSE(shows("fxl_RFreeOddsBet_0"));
    EXPECT_EQ(textOf("fxl_pass_come_1"), "$ 10.00");
    clickOn("fxl_RFreeOddsBet_1");
    ASSERT_TRUE(shows("ssp_freeOddsAmnt_0"));
    EXPECT_EQ(textOf("fxl_oddsAmount"), "$ 10.00");
    clickOn("fxl_oddsAmount");
    EXPECT_EQ(textOf("fxl_RFreeOddsBet_1"), "$ 10.00");
    EXPECT_EQ(table->betAmount[3][1], Money::dollars(10));
    clickOn("SSCommand2");
    EXPECT_EQ(textOf("fxl_RFreeOddsBet_1"), "");
}

TEST_F(BetPanelsTest, LayBetFollowsTheWinSetOnTheSlider) {
    pointWithPassLine(6, 10);
    clickOn("ssc_betsRightWrong_2");
    clickOn("fxl_menu_3");
    ASSERT_TRUE(shows("ssp_wrongPlaceOdds"));
    clickOn("fxl_layBetAmount_0");
    ASSERT_TRUE(shows("ssp_setAmountDont"));
    control<QSlider>("HScroll1").setValue(30);
    EXPECT_EQ(textOf("fxl_winAmount"), "$ 30.00");
    clickOn("ssc_setWinDont");
    EXPECT_EQ(textOf("fxl_layBetAmount_0"), "$ 60.00");
    EXPECT_EQ(textOf("fxl_layBetCommission_0"), "$ 2.00");
    clickOn("ssc_dontNoBet");
    EXPECT_EQ(textOf("fxl_layBetAmount_0"), "");
}

// Every column head shows its whole text within its column.
TEST_F(BetPanelsTest, ColumnHeadsFitTheirColumns) {
    int heads = 0;
    for (TextLabel* label : window.findChildren<TextLabel*>()) {
        if (!label->objectName().isEmpty() || label->text().isEmpty()) continue;
        if (label->text() != "Don't Pass/Come" && label->text() != "to   Win") continue;
        ++heads;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
    EXPECT_GE(heads, 2);
}

}  // namespace
}  // namespace rollwell::testing
