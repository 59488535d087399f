#include <ostream>

#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/bet_panels_fixture.h"
#include "bets/bet_menu.h"
#include "kit/qt/widgets/model_texts.h"
#include "bets/qt/bet_menu_panel.h"

namespace rollwell::testing {
namespace {

using BetMenuTest = BetPanelsTest;

TEST_F(BetMenuTest, RowOpensItsCategoryPanelAndTurnsRed) {
    clickOn("fxl_menu_3");
    EXPECT_TRUE(shows("ssp_placeBets_0"));
    EXPECT_EQ(control<TextLabel>("fxl_menu_3").backgroundColour(), shown(menuColour::chosenRow));
    EXPECT_EQ(services.calls.back(), "sound 7");
}

struct MenuRowCase {
    int row;
    const char* panel;
};

void PrintTo(const MenuRowCase& c, std::ostream* os) { *os << c.panel; }

class MenuRowTest : public BetPanelsTest, public ::testing::WithParamInterface<MenuRowCase> {};

TEST_P(MenuRowTest, OpensOnlyItsPanel) {
    clickOn(QString("fxl_menu_%1").arg(GetParam().row));
    for (const char* panel : {"ssp_passComeLine", "ssp_placeBets_0", "ssp_buy", "ssp_propositonBets", "ssp_big6_8",
                              "ssp_field", "ssp_rightFreeOdds", "ssp_dontPassCome"})
        EXPECT_EQ(shows(panel), QString(panel) == GetParam().panel) << panel;
}

INSTANTIATE_TEST_SUITE_P(RightWay, MenuRowTest,
                         ::testing::Values(MenuRowCase{1, "ssp_passComeLine"}, MenuRowCase{3, "ssp_placeBets_0"},
                                           MenuRowCase{4, "ssp_buy"}, MenuRowCase{5, "ssp_propositonBets"},
                                           MenuRowCase{6, "ssp_big6_8"}, MenuRowCase{7, "ssp_field"}));

TEST_F(BetMenuTest, DuringARollTheMenuTwangsAndOpensNothing) {
    table->rollInProgress = true;
    clickOn("fxl_menu_1");
    EXPECT_FALSE(shows("ssp_passComeLine"));
    EXPECT_EQ(services.calls, std::vector<std::string>{"sound 5"});
}

TEST_F(BetMenuTest, BeforeASeatIsTakenTheMenuSoundsAnError) {
    table->currentSeat = 0;
    clickOn("fxl_menu_5");
    EXPECT_FALSE(shows("ssp_propositonBets"));
    EXPECT_EQ(services.calls, std::vector<std::string>{"sound 2"});
}

TEST_F(BetMenuTest, FreeOddsRowIsGreyOnTheComeOutAndOpensNothing) {
    EXPECT_EQ(control<TextLabel>("fxl_menu_2").textColour(), shown(menuColour::greyText));
    clickOn("fxl_menu_3");
    clickOn("fxl_menu_2");
    EXPECT_FALSE(shows("ssp_placeBets_0"));
    EXPECT_FALSE(shows("ssp_rightFreeOdds"));
}

TEST_F(BetMenuTest, SecondClickOnTheOpenRowDoesNothing) {
    clickOn("fxl_menu_7");
    const auto callsBefore = services.calls;
    clickOn("fxl_menu_7");
    EXPECT_TRUE(shows("ssp_field"));
    EXPECT_EQ(services.calls, callsBefore);
}

TEST_F(BetMenuTest, WrongWaySwitchRelabelsTheMenuAndTheDealerSaysSo) {
    clickOn("ssc_betsRightWrong_2");
    EXPECT_EQ(textOf("fxl_menu_1"), "Don't Pass Bet");
    EXPECT_EQ(textOf("fxl_menu_2"), "Free Odds on Don't (Lay)");
    EXPECT_EQ(textOf("fxl_menu_3"), "Lay the Don't (No Bets)");
    EXPECT_EQ(textOf("fxl_menu_4"), "No Bet This Catagory");
    EXPECT_EQ(control<TextLabel>("fxl_menu_4").textColour(), shown(menuColour::greyText));
    EXPECT_EQ(services.calls.back(), "say: Wrong way bets are selected.");

    clickOn("fxl_menu_1");
    EXPECT_TRUE(shows("ssp_dontPassCome"));
    clickOn("fxl_menu_4");
    EXPECT_FALSE(shows("ssp_dontPassCome"));
    EXPECT_FALSE(shows("ssp_buy"));

    clickOn("ssc_betsRightWrong_1");
    EXPECT_EQ(textOf("fxl_menu_1"), "Pass Line Bet");
    EXPECT_EQ(services.calls.back(), "say: Right way bets are selected.");
}

TEST_F(BetMenuTest, MenuFollowsThePointAfterARoll) {
    clickOn("fxl_menu_1");
    nextRoll = {2, 4};
    clickOn("ssc_rollDice2");
    EXPECT_EQ(textOf("fxl_menu_1"), "Come Line Bet");
    EXPECT_EQ(control<TextLabel>("fxl_menu_2").textColour(), shown(menuColour::whiteText));
    EXPECT_EQ(textOf("fxl_PassComeBetCaption"), "Come Bet Pays 1 to 1");
    clickOn("fxl_menu_1");
    EXPECT_TRUE(shows("ssp_passComeLine"));
}

TEST_F(BetMenuTest, CloseBetPanelsHidesEveryPanel) {
    clickOn("fxl_menu_3");
    clickOn("fxl_placeBetAmount_0");
    menu->closeBetPanels();
    EXPECT_FALSE(shows("ssp_placeBets_0"));
    EXPECT_FALSE(shows("ssp_betAmount"));
}

}  // namespace
}  // namespace rollwell::testing
