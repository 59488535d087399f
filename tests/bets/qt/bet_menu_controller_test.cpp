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

TEST_F(BetMenuTest, TheStickmanNamesTheMinimumBuyBetWithEveryoneElseStoppedBeforeTheBuyPanelOpens) {
    bool buyPanelShownWhileSaid = true;
    services.whileSaying = [&] { buyPanelShownWhileSaid = shows("ssp_buy"); };
    services.calls.clear();
    clickOn("fxl_menu_4");
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sound 7", "stop slot 99",
                                                        "slot 9 say: The minimum buy bet is 20 dollars."}));
    EXPECT_FALSE(buyPanelShownWhileSaid);
    EXPECT_TRUE(shows("ssp_buy"));

    // Wrong way the row opens nothing, and the stickman says nothing.
    clickOn("ssc_betsRightWrong_2");
    services.calls.clear();
    clickOn("fxl_menu_4");
    EXPECT_EQ(services.calls, std::vector<std::string>{});
}

TEST_F(BetMenuTest, EveryChosenRowPutsTheDiceBackInFrontOfTheShooter) {
    clickOn("fxl_menu_6");
    EXPECT_EQ(diceBroughtBack, 1);
    clickOn("fxl_menu_6");  // its panel is open: nothing else happens, but the dice are back again
    EXPECT_EQ(diceBroughtBack, 2);
    EXPECT_TRUE(shows("ssp_big6_8"));
    table->rollInProgress = true;
    clickOn("fxl_menu_7");
    EXPECT_EQ(diceBroughtBack, 2);
}

TEST_F(BetMenuTest, TheFreeOddsNoteShowsUntilThePointerFirstPassesOverTheMenu) {
    pointWithPassLine(6, 10);
    clickOn("fxl_menu_2");
    ASSERT_TRUE(shows("ssp_rightFreeOdds"));
    EXPECT_TRUE(shows("lbl_noPassComeBet"));
    EXPECT_EQ(textOf("lbl_noPassComeBet"), "No Pass or Come line bets to base Free Odds On!");
    pointAt("fxl_menu_5");
    EXPECT_FALSE(shows("lbl_noPassComeBet"));
    clickOn("fxl_menu_3");
    clickOn("fxl_menu_2");
    EXPECT_TRUE(shows("ssp_rightFreeOdds"));
    EXPECT_FALSE(shows("lbl_noPassComeBet"));
}

TEST_F(BetMenuTest, TheLayOddsNoteShowsUntilTheirPanelFirstListsADontBet) {
    clickOn("ssc_betsRightWrong_2");
    pointWithPassLine(6, 10);  // a pass line bet is nothing to lay odds behind
    clickOn("fxl_menu_2");
    ASSERT_TRUE(shows("ssp_freeLayOdds"));
    EXPECT_TRUE(shows("lbl_dontNoPassComeBet"));
    EXPECT_EQ(textOf("lbl_dontNoPassComeBet"), "No don't pass or don't come bet to base free odds on!");

    clickOn("fxl_menu_1");
    clickOn("fxl_dontPassComeAmount");
    clickOn("fxl_betUnit_4");
    nextRoll = {4, 5};
    clickOn("ssc_rollDice");  // the don't come bet goes behind the 9
    clickOn("fxl_menu_2");
    EXPECT_TRUE(shows("fxl_dontPass_Come_4"));
    EXPECT_FALSE(shows("lbl_dontNoPassComeBet"));

    clickOn("ssc_rollDice");  // a second 9: the don't bet is gone, the note does not come back
    clickOn("fxl_menu_2");
    EXPECT_EQ(table->travelledBet[travelledDont(4)][1], Money{});
    EXPECT_FALSE(shows("lbl_dontNoPassComeBet"));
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
