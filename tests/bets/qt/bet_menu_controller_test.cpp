/*
 * Tests the bet menu controller through the main window, finding controls by their game names and
 * clicking them or pointing at them. The checks read which panels are visible, the labels' text
 * and colours, the counters kept by the test window, and the calls recorded by the fake services
 * for sounds, speech and stops. Menu rows each open one category panel, are greyed or relabelled
 * by the point and by the right way and wrong way buttons, and are refused during a roll or before
 * a seat is taken.
 */
#include <ostream>

#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/bet_panels_fixture.h"
#include "bets/bet_menu.h"
#include "kit/qt/widgets/model_texts.h"
#include "bets/qt/bet_menu_panel.h"
#include "bets/qt/bet_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell::testing {
namespace {

using BetMenuTest = BetPanelsTest;

// Row 3 opens the place panel, colours its row as chosen and plays one sound.
TEST_F(BetMenuTest, RowOpensItsCategoryPanelAndTurnsRed) {
    clickOn(gameName(betNames::menuRows, 3));
    EXPECT_TRUE(shows(betNames::placePanel));
    EXPECT_EQ(control<TextLabel>(gameName(betNames::menuRows, 3)).backgroundColour(), shown(menuColour::chosenRow));
    EXPECT_EQ(services.calls.back(), "sound 7");
}

struct MenuRowCase {
    int row;
    const char* panel;
};

// PrintTo lets gtest name each parameter by its panel in test names and failure messages.
void PrintTo(const MenuRowCase& c, std::ostream* os) { *os << c.panel; }

class MenuRowTest : public BetPanelsTest, public ::testing::WithParamInterface<MenuRowCase> {};

// Of the eight panels, exactly the case's panel is visible and the rest stay hidden.
TEST_P(MenuRowTest, OpensOnlyItsPanel) {
    clickOn(gameName(betNames::menuRows, GetParam().row));
    for (const char* panel :
         {betNames::passComePanel, betNames::placePanel, betNames::buyPanel, betNames::propositionPanel,
          betNames::bigSixEightPanel, betNames::fieldPanel, betNames::rightOddsPanel, betNames::dontPassComePanel})
        EXPECT_EQ(shows(panel), QString(panel) == GetParam().panel) << panel;
}

// Row 2 (free odds) is left out because on the come-out it opens nothing, as a later test shows.
INSTANTIATE_TEST_SUITE_P(RightWay, MenuRowTest,
                         ::testing::Values(MenuRowCase{1, betNames::passComePanel},
                                           MenuRowCase{3, betNames::placePanel}, MenuRowCase{4, betNames::buyPanel},
                                           MenuRowCase{5, betNames::propositionPanel},
                                           MenuRowCase{6, betNames::bigSixEightPanel},
                                           MenuRowCase{7, betNames::fieldPanel}));

TEST_F(BetMenuTest, DuringARollTheMenuTwangsAndOpensNothing) {
    // During a roll the click plays one sound and makes no other call.
    table->rollInProgress = true;
    clickOn(gameName(betNames::menuRows, 1));
    EXPECT_FALSE(shows(betNames::passComePanel));
    EXPECT_EQ(services.calls, std::vector<std::string>{"sound 5"});
}

TEST_F(BetMenuTest, BeforeASeatIsTakenTheMenuSoundsAnError) {
    // With no seat taken the click plays a different single sound and opens no panel.
    table->humanSeat = noSeat;
    clickOn(gameName(betNames::menuRows, 5));
    EXPECT_FALSE(shows(betNames::propositionPanel));
    EXPECT_EQ(services.calls, std::vector<std::string>{"sound 2"});
}

TEST_F(BetMenuTest, FreeOddsRowIsGreyOnTheComeOutAndOpensNothing) {
    // The free odds row is grey on the come-out; clicking it after opening the place panel leaves
    // neither panel showing.
    EXPECT_EQ(control<TextLabel>(gameName(betNames::menuRows, 2)).textColour(), shown(menuColour::greyText));
    clickOn(gameName(betNames::menuRows, 3));
    clickOn(gameName(betNames::menuRows, 2));
    EXPECT_FALSE(shows(betNames::placePanel));
    EXPECT_FALSE(shows(betNames::rightOddsPanel));
}

TEST_F(BetMenuTest, SecondClickOnTheOpenRowDoesNothing) {
    clickOn(gameName(betNames::menuRows, 7));
    // The call record is copied so the second click can be shown to add nothing.
    const auto callsBefore = services.calls;
    clickOn(gameName(betNames::menuRows, 7));
    EXPECT_TRUE(shows(betNames::fieldPanel));
    EXPECT_EQ(services.calls, callsBefore);
}

TEST_F(BetMenuTest, WrongWaySwitchRelabelsTheMenuAndTheDealerSaysSo) {
    // Button 2 switches to wrong way: rows 1 to 3 take don't names, row 4 turns grey with no bet,
    // and the dealer announces the switch.
    clickOn(gameName(betNames::wayButtons, 2));
    EXPECT_EQ(textOf(gameName(betNames::menuRows, 1)), "Don't Pass Bet");
    EXPECT_EQ(textOf(gameName(betNames::menuRows, 2)), "Free Odds on Don't (Lay)");
    EXPECT_EQ(textOf(gameName(betNames::menuRows, 3)), "Lay the Don't (No Bets)");
    EXPECT_EQ(textOf(gameName(betNames::menuRows, 4)), "No Bet This Catagory");
    EXPECT_EQ(control<TextLabel>(gameName(betNames::menuRows, 4)).textColour(), shown(menuColour::greyText));
    EXPECT_EQ(services.calls.back(), "say: Wrong way bets are selected.");

    clickOn(gameName(betNames::menuRows, 1));
    EXPECT_TRUE(shows(betNames::dontPassComePanel));
    // Wrong way, row 4 opens nothing, and the click also hides the open don't pass panel.
    clickOn(gameName(betNames::menuRows, 4));
    EXPECT_FALSE(shows(betNames::dontPassComePanel));
    EXPECT_FALSE(shows(betNames::buyPanel));

    // Button 1 switches back to right way, relabels row 1 and is announced.
    clickOn(gameName(betNames::wayButtons, 1));
    EXPECT_EQ(textOf(gameName(betNames::menuRows, 1)), "Pass Line Bet");
    EXPECT_EQ(services.calls.back(), "say: Right way bets are selected.");
}

TEST_F(BetMenuTest, MenuFollowsThePointAfterARoll) {
    clickOn(gameName(betNames::menuRows, 1));
    // A 2 and a 4 make a point of 6, so row 1 becomes the come bet, the free odds row turns white
    // and the caption gives the come bet's payoff.
    nextRoll = {2, 4};
    clickOn(betNames::rollDiceAmount);
    EXPECT_EQ(textOf(gameName(betNames::menuRows, 1)), "Come Line Bet");
    EXPECT_EQ(control<TextLabel>(gameName(betNames::menuRows, 2)).textColour(), shown(menuColour::whiteText));
    EXPECT_EQ(textOf(betNames::passComeCaption), "Come Bet Pays 1 to 1");
    clickOn(gameName(betNames::menuRows, 1));
    EXPECT_TRUE(shows(betNames::passComePanel));
}

TEST_F(BetMenuTest, TheStickmanNamesTheMinimumBuyBetWithEveryoneElseStoppedBeforeTheBuyPanelOpens) {
    bool buyPanelShownWhileSaid = true;
    // whileSaying runs during the speech and records whether the buy panel was already visible
    // then.
    services.whileSaying = [&] { buyPanelShownWhileSaid = shows(betNames::buyPanel); };
    services.calls.clear();
    clickOn(gameName(betNames::menuRows, 4));
    // The expected order is the menu sound, then the other speakers stopped, then the stickman's
    // line; the panel is shown only after the line.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sound 7", "stop slot 99",
                                                        "slot 9 say: The minimum buy bet is 20 dollars."}));
    EXPECT_FALSE(buyPanelShownWhileSaid);
    EXPECT_TRUE(shows(betNames::buyPanel));

    // Wrong way the row opens nothing, and the stickman says nothing.
    clickOn(gameName(betNames::wayButtons, 2));
    services.calls.clear();
    clickOn(gameName(betNames::menuRows, 4));
    EXPECT_EQ(services.calls, std::vector<std::string>{});
}

TEST_F(BetMenuTest, EveryChosenRowPutsTheDiceBackInFrontOfTheShooter) {
    // Every click on a row counts, even on the open panel's row, but a click during a roll does
    // not.
    clickOn(gameName(betNames::menuRows, 6));
    EXPECT_EQ(diceBroughtBack, 1);
    clickOn(gameName(betNames::menuRows, 6));  // its panel is open: nothing else happens, but the dice are back again
    EXPECT_EQ(diceBroughtBack, 2);
    EXPECT_TRUE(shows(betNames::bigSixEightPanel));
    table->rollInProgress = true;
    clickOn(gameName(betNames::menuRows, 7));
    EXPECT_EQ(diceBroughtBack, 2);
}

TEST_F(BetMenuTest, TheFreeOddsNoteShowsUntilThePointerFirstPassesOverTheMenu) {
    // A point of 6 with a $10 pass line, after which row 2 opens the right odds panel with its
    // note.
    pointWithPassLine(6, 10);
    clickOn(gameName(betNames::menuRows, 2));
    ASSERT_TRUE(shows(betNames::rightOddsPanel));
    EXPECT_TRUE(shows(betNames::noLineBetNote));
    EXPECT_EQ(textOf(betNames::noLineBetNote), "No Pass or Come line bets to base Free Odds On!");
    // The pointer entering another row hides the note, and reopening the panel does not bring it
    // back.
    pointAt(gameName(betNames::menuRows, 5));
    EXPECT_FALSE(shows(betNames::noLineBetNote));
    clickOn(gameName(betNames::menuRows, 3));
    clickOn(gameName(betNames::menuRows, 2));
    EXPECT_TRUE(shows(betNames::rightOddsPanel));
    EXPECT_FALSE(shows(betNames::noLineBetNote));
}

TEST_F(BetMenuTest, TheLayOddsNoteShowsUntilTheirPanelFirstListsADontBet) {
    // Wrong way is chosen first so row 2 opens the lay odds panel; the pass line bet gives it no
    // don't bet to list.
    clickOn(gameName(betNames::wayButtons, 2));
    pointWithPassLine(6, 10);  // a pass line bet is nothing to lay odds behind
    clickOn(gameName(betNames::menuRows, 2));
    ASSERT_TRUE(shows(betNames::layOddsPanel));
    EXPECT_TRUE(shows(betNames::noDontBetNote));
    EXPECT_EQ(textOf(betNames::noDontBetNote), "No don't pass or don't come bet to base free odds on!");

    clickOn(gameName(betNames::menuRows, 1));
    // Opens the don't pass/come amount panel and stakes the amount in label 4.
    clickOn(betNames::dontPassComeAmount);
    clickOn(gameName(betNames::amountLabels, 4));
    // 4 + 5 is 9, so with the point at 6 the don't come bet travels behind it and row 4 of the lay
    // odds panel lists it.
    nextRoll = {4, 5};
    clickOn(betNames::rollDice);  // the don't come bet goes behind the 9
    clickOn(gameName(betNames::menuRows, 2));
    EXPECT_TRUE(shows(gameName(betNames::layOddsDontBets, 4)));
    EXPECT_FALSE(shows(betNames::noDontBetNote));

    // nextRoll is still 4 + 5, so the second roll is another 9 and the don't come bet loses.
    clickOn(betNames::rollDice);  // a second 9: the don't bet is gone, the note does not come back
    clickOn(gameName(betNames::menuRows, 2));
    EXPECT_EQ(table->human().travelled[travelledDont(4)], Money{});
    EXPECT_FALSE(shows(betNames::noDontBetNote));
}

TEST_F(BetMenuTest, CloseBetPanelsHidesEveryPanel) {
    clickOn(gameName(betNames::menuRows, 3));
    // Opens the amount panel from the place panel's first amount, so both panels are showing
    // before the close.
    clickOn(gameName(betNames::placeAmounts, 0));
    menu->closeBetPanels();
    EXPECT_FALSE(shows(betNames::placePanel));
    EXPECT_FALSE(shows(betNames::amountPanel));
}

}  // namespace
}  // namespace rollwell::testing
