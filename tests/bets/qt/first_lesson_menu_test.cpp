// The bet menu while something else holds the player: the first lesson,
// which leads to the proposition bets one click at a time, and the
// money-manager panel, which waits for its OK.
#include "bets/qt/bet_panels_fixture.h"
#include "lessons/lesson_steps.h"

namespace rollwell::testing {
namespace {

using Calls = std::vector<std::string>;

class FirstLessonMenu : public BetPanelsTest {
protected:
    static std::string step(int number) { return lessonStepText(number, false, 1000); }
    bool anyCategoryPanelShows() {
        for (const char* panel : {"ssp_passComeLine", "ssp_rightFreeOdds", "ssp_placeBets_0", "ssp_buy",
                                  "ssp_propositonBets", "ssp_big6_8", "ssp_field"})
            if (shows(panel)) return true;
        return false;
    }
};

TEST_F(FirstLessonMenu, ANewPlayerOpensOnlyThePropositionBetsAndHearsEachStepAtItsClick) {
    newPlayer();
    for (int row : {1, 2, 3, 4, 6, 7}) {
        services.calls.clear();
        clickOn(QString("fxl_menu_%1").arg(row));
        EXPECT_EQ(services.calls, Calls{"sound 2"}) << "row " << row;
        EXPECT_FALSE(anyCategoryPanelShows()) << "row " << row;
    }
    EXPECT_EQ(menu->chosenMenuRow(), 0);

    services.calls.clear();
    clickOn("fxl_menu_5");
    EXPECT_TRUE(shows("ssp_propositonBets"));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "say: " + step(2)}));

    services.calls.clear();
    clickOn("fxl_propBetAmnt_1");
    EXPECT_TRUE(shows("ssp_betAmount"));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "say and wait: " + step(3)}));

    services.calls.clear();
    clickOn("fxl_betUnit_0");
    EXPECT_EQ(textOf("fxl_propBetAmnt_1"), "$ 2.00");
    EXPECT_EQ(services.calls,
              (Calls{"bet gesture", "sound 8", "say and wait: " + step(4), "say and wait: " + step(5)}));

    // The lesson is over: every row opens, and the clicks say nothing more.
    services.calls.clear();
    clickOn("fxl_menu_7");
    EXPECT_TRUE(shows("ssp_field"));
    clickOn("fxl_fieldBetAmount");
    clickOn("fxl_betUnit_2");
    EXPECT_EQ(services.calls, (Calls{"sound 7", "sound 7", "bet gesture", "sound 8"}));
}

TEST_F(FirstLessonMenu, OnlyTheAmountBoxSaysStepThreeTheCaptionOpensTheAmountsSilently) {
    newPlayer();
    clickOn("fxl_menu_5");
    services.calls.clear();
    clickOn("fxl_propBet_0");
    pointAt("fxl_propBet_3");
    EXPECT_TRUE(shows("ssp_betAmount"));
    EXPECT_TRUE(services.calls.empty());
    clickOn("fxl_betUnit_4");
    EXPECT_EQ(services.calls,
              (Calls{"bet gesture", "sound 8", "say and wait: " + step(4), "say and wait: " + step(5)}));
}

TEST_F(FirstLessonMenu, SkippingTheLessonOpensEveryRowAndSilencesTheSteps) {
    newPlayer();
    clickOn("fxl_menu_5");
    lessons->skipClicked();
    services.calls.clear();
    clickOn("fxl_propBetAmnt_0");
    clickOn("fxl_betUnit_0");
    clickOn("fxl_menu_1");
    EXPECT_TRUE(shows("ssp_passComeLine"));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "bet gesture", "sound 8", "sound 7"}));
}

TEST_F(FirstLessonMenu, WhileTheMoneyManagerIsOpenEveryRowSoundsAnErrorAndOpensNothing) {
    clickOn("fxl_menu_3");
    moneyManagerShowing = true;
    const int diceBefore = diceBroughtBack;
    for (int row = 1; row <= BetMenu::rowCount; ++row) {
        services.calls.clear();
        clickOn(QString("fxl_menu_%1").arg(row));
        EXPECT_EQ(services.calls, Calls{"sound 2"}) << "row " << row;
    }
    EXPECT_EQ(menu->chosenMenuRow(), 3);
    EXPECT_EQ(diceBroughtBack, diceBefore);

    moneyManagerShowing = false;
    clickOn("fxl_menu_7");
    EXPECT_TRUE(shows("ssp_field"));
}

}  // namespace
}  // namespace rollwell::testing
