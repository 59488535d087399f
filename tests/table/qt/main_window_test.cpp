#include "table/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPixmap>

#include "table/qt/main_window_fixture.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {
namespace {

using testing::MainWindowTest;

TEST(MainWindow, IsAFixedTableSizedWindowWithTheGameTitle) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), "frm_crapsMain");
    EXPECT_EQ(window.windowTitle(), "1 Rollwell Game");
    EXPECT_EQ(window.size(), QSize(1024, 768));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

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
    window.setBackgroundPicture(QPixmap());
    EXPECT_EQ(bareTableColour(window), QColor(0, 64, 0));
}

struct Place {
    const char* name;
    QRect rect;
};

// M = 175 (the menu's width), G = 63 (the money-out panel's height), the
// statistics panel 8 pixels in from the right side, the dealer at (500, 380).
const Place places[] = {
    {"ssp_menu", QRect(0, 0, 175, 249)},          {"ssp_generic_0", QRect(175, 0, 201, 63)},
    {"ssp_periferals_0", QRect(175, 63, 99, 27)}, {"ssp_crapsStats", QRect(841, 0, 175, 249)},
    {"ssp_generic_1", QRect(648, 0, 193, 63)},    {"ssp_periferals_1", QRect(742, 63, 99, 27)},
    {"ssp_showFlags", QRect(841, 249, 175, 237)}, {"ssp_register", QRect(374, 0, 273, 63)},
    {"ssp_yesNo", QRect(696, 306, 145, 79)},      {"ssc_skipLesson", QRect(660, 380, 121, 25)},
    {"fxl_register", QRect(374, 0, 273, 63)},     {"fxl_generic_1", QRect(648, 2, 191, 25)},
    {"fxl_moneyMan_0", QRect(650, 28, 93, 33)},   {"fxl_moneyMan_1", QRect(746, 28, 93, 33)},
};

TEST_F(MainWindowTest, EveryPanelStandsAtItsPlaceWithItsSize) {
    for (const Place& place : places) EXPECT_EQ(placeOf(place.name), place.rect) << place.name;
}

TEST_F(MainWindowTest, TheMoneyFiguresSitInTheirGoalLabels) {
    EXPECT_EQ(placeOf("fxl_mmFigure_0").topLeft(), QPoint(648 + 14, 44));
    EXPECT_EQ(placeOf("fxl_mmFigure_1").topLeft(), QPoint(648 + 112, 44));
    EXPECT_TRUE(placeOf("fxl_moneyMan_0").contains(placeOf("fxl_mmFigure_0")));
    EXPECT_TRUE(placeOf("fxl_moneyMan_1").contains(placeOf("fxl_mmFigure_1")));
}

TEST_F(MainWindowTest, TheTitleLabelsShareOnePlaceAndTheFirstTakesTheClicks) {
    EXPECT_EQ(placeOf("fxl_gameName_0").topLeft(), QPoint(156, 34));
    EXPECT_EQ(placeOf("fxl_gameName_1"), placeOf("fxl_gameName_0"));
    const QPoint middle = placeOf("fxl_gameName_0").center();
    EXPECT_EQ(window.childAt(middle), &control("fxl_gameName_0"));
}

TEST_F(MainWindowTest, TheVersionLabelStandsByTheBottomRightCorner) {
    const QRect version = placeOf("lbl_version");
    constexpr int twipsPerPixel = 15;  // 96 dots per inch
    ASSERT_EQ(window.logicalDpiX(), 96);
    EXPECT_EQ(version.left(), 1024 - (version.width() + twipsPerPixel));
    EXPECT_EQ(version.top(), 764 - (version.height() + 2 * twipsPerPixel));
    EXPECT_GE(version.width(), control("lbl_version").fontMetrics().horizontalAdvance("Version 0.1.0"));
}

TEST_F(MainWindowTest, TheSmallTableSignIsCentredUnderThePurse) {
    window.smallTableSign().setPicture(QPixmap(240, 52));
    window.placeSmallTableSign();
    EXPECT_EQ(placeOf("img_smallTableSign"), QRect(392, 63, 240, 52));
}

TEST_F(MainWindowTest, TheYesNoPanelAndTheLessonButtonFollowTheDealer) {
    window.setDealerHome(QPoint(620, 300));
    EXPECT_EQ(placeOf("ssp_yesNo").topLeft(), QPoint(816, 226));
    // Level with him, right of the bet panels the first lesson points at.
    EXPECT_EQ(placeOf("ssc_skipLesson").topLeft(), QPoint(660, 300));
}

TEST_F(MainWindowTest, TheMenuRowsStandInOrderInsideTheMenu) {
    const QRect menu = placeOf("ssp_menu");
    int previousTop = -1;
    for (int row = 1; row <= 7; ++row) {
        const QRect place = placeOf(QStringLiteral("fxl_menu_%1").arg(row));
        EXPECT_TRUE(menu.contains(place)) << row;
        EXPECT_GT(place.top(), previousTop) << row;
        previousTop = place.bottom();
    }
}

// Each value stands on the row of its title, in the order of the panel.
TEST_F(MainWindowTest, EveryStatisticStandsBesideItsTitle) {
    const int valuesTopToBottom[] = {0, 7, 1, 2, 4, 3, 5, 6};
    int previousTop = -1;
    for (int value : valuesTopToBottom) {
        const QRect title = placeOf(QStringLiteral("fxl_title_%1").arg(value));
        const QRect figure = placeOf(QStringLiteral("fxl_statsInfo_%1").arg(value));
        EXPECT_GT(title.top(), previousTop) << value;
        EXPECT_LT(title.right(), figure.left()) << value;
        EXPECT_EQ(title.center().y(), figure.center().y()) << value;
        EXPECT_TRUE(placeOf("ssp_crapsStats").contains(figure)) << value;
        previousTop = title.bottom();
    }
}

QString captionOf(QWidget& control) {
    if (auto* label = qobject_cast<TextLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
    if (auto* shape = qobject_cast<ShapeButton*>(&control)) return shape->caption();
    return "(no caption)";
}

struct Caption {
    const char* name;
    const char* text;
};

const Caption captions[] = {
    {"fxl_menu_1", "Pass Line Bet"},
    {"fxl_menu_2", "Free Odds Bet"},
    {"fxl_menu_3", "Place Bet"},
    {"fxl_menu_4", "Buy Bet"},
    {"fxl_menu_5", "Proposition Bet"},
    {"fxl_menu_6", "Big 6 | 8 Bet"},
    {"fxl_menu_7", "Field Bet"},
    {"ssc_betsRightWrong_1", "Right Way Bets"},
    {"ssc_betsRightWrong_2", "Wrong Way Bets"},
    {"ssc_rollDice", "Roll Dice"},
    {"ssc_options", "Game Options"},
    {"lbl_moneyOutHeading", "$ Money Out In Bets $"},
    {"fxs_periferals_0", "History"},
    {"fxs_periferals_1", "Reset"},
    {"fxl_moneyMan_0", "Win Goal"},
    {"fxl_moneyMan_1", "Loss Limit"},
    {"fxl_crapsStatasHeader", "Game Stats"},
    {"fxl_title_0", "Rolls Since Last Point"},
    {"fxl_title_7", "Rolls This Player"},
    {"fxl_title_1", "Point to Make"},
    {"fxl_title_2", "Point This Roll"},
    {"fxl_title_4", "Bank Roll"},
    {"fxl_title_3", "Money On the Table"},
    {"fxl_title_5", "Results Overall"},
    {"fxl_title_6", "ResultsThis Roll"},
    {"ssc_bankRoll", "Bank Roll"},
    {"ssc_done", "End"},
    {"lbl_showFlagsHeading", "Place, Free Odds, \"No\" Bet, Buy"},
    {"ssc_off", "X"},
    {"ssc_hideShowFlags", "S"},
    {"lbl_legendPlayers_0", "Player 1"},
    {"lbl_legendPlayers_5", "Player 6"},
    {"lbl_resultsHeading", "Results This Roll"},
    {"lbl_winners", "Winners"},
    {"lbl_losers", "Losers"},
    {"ssc_hideResults", "X"},
    {"ssc_sameBetsAgain", "Same Bets"},
    {"ssc_yesNo_1", "Yes"},
    {"ssc_yesNo_2", "No"},
    {"chk_noWarning", "Don't show this warning"},
    {"ssc_skipLesson", "Skip this lesson"},
    {"fxl_gameName_0", "      1 Rollwell Game"},
    {"fxl_gameName_1", ""},
    {"lbl_version", "Version 0.1.0"},
};

TEST_F(MainWindowTest, EveryControlCarriesItsCaption) {
    for (const Caption& caption : captions) EXPECT_EQ(captionOf(control(caption.name)), caption.text) << caption.name;
}

TEST_F(MainWindowTest, TheEmptyFiguresAndListsAreThereToBeFilled) {
    const char* const emptyAtStart[] = {"fxl_generic_0", "fxl_generic_1", "fxl_mmFigure_0", "fxl_mmFigure_1",
                                        "fxl_register",  "fxl_sessions",  "fxl_winLoss_0",  "fxl_winLoss_1"};
    for (const char* name : emptyAtStart) EXPECT_EQ(captionOf(control(name)), "") << name;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(captionOf(control(QStringLiteral("fxl_statsInfo_%1").arg(i))), "") << i;
}

struct Showing {
    const char* name;
    bool visible;
};

// The table as the start-up leaves it: the purse and money panels come with
// the sign-in, "History" and "Reset" with the first bankroll, the rest when asked.
const Showing atStart[] = {
    {"ssp_menu", true},          {"ssp_crapsStats", true},    {"ssp_showFlags", true},  {"fxl_gameName_0", true},
    {"lbl_version", true},       {"ssp_register", false},     {"ssp_generic_0", false}, {"ssp_generic_1", false},
    {"ssp_periferals_0", false}, {"ssp_periferals_1", false}, {"ssp_results", false},   {"ssp_yesNo", false},
    {"ssc_skipLesson", false},
};

TEST_F(MainWindowTest, ShowsOnlyWhatTheStartOfTheGameShows) {
    for (const Showing& showing : atStart)
        EXPECT_EQ(control(showing.name).isVisible(), showing.visible) << showing.name;
}

}  // namespace
}  // namespace rollwell
