// The bet menu while something else holds the player: the first lesson,
// which leads to the proposition bets one click at a time, and the
// money-manager panel, which waits for its OK.
#include "bets/qt/bet_panels_fixture.h"
#include "lessons/lesson_steps.h"
#include "bets/qt/bet_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell::testing {
namespace {

using Calls = std::vector<std::string>;

class FirstLessonMenu : public BetPanelsTest {
protected:
    // The text of a lesson step, in the form the tests compare with the recorded say calls.
    static std::string step(int number) { return lessonStepText(number, false, 1000); }
    // True if any of the seven category panels shows; the lesson must keep all of them closed for
    // the rows it forbids.
    bool anyCategoryPanelShows() {
        for (const char* panel :
             {betNames::passComePanel, betNames::rightOddsPanel, betNames::placePanel, betNames::buyPanel,
              betNames::propositionPanel, betNames::bigSixEightPanel, betNames::fieldPanel})
            if (shows(panel)) return true;
        return false;
    }
};

TEST_F(FirstLessonMenu, ANewPlayerOpensOnlyThePropositionBetsAndHearsEachStepAtItsClick) {
    newPlayer();
    // While the lesson runs, every row except 5 only plays sound 2 and opens nothing, so the
    // chosen row stays 0.
    for (int row : {1, 2, 3, 4, 6, 7}) {
        services.calls.clear();
        clickOn(gameName(betNames::menuRows, row));
        EXPECT_EQ(services.calls, Calls{"sound 2"}) << "row " << row;
        EXPECT_FALSE(anyCategoryPanelShows()) << "row " << row;
    }
    EXPECT_EQ(menu->chosenMenuRow(), 0);

    services.calls.clear();
    // The proposition row plays sound 7 and speaks step 2 without waiting; its amount cell then
    // speaks step 3 and waits.
    clickOn(gameName(betNames::menuRows, 5));
    EXPECT_TRUE(shows(betNames::propositionPanel));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "say: " + step(2)}));

    services.calls.clear();
    clickOn(gameName(betNames::propositionAmounts, 1));
    EXPECT_TRUE(shows(betNames::amountPanel));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "say and wait: " + step(3)}));

    services.calls.clear();
    // Placing the bet ends the lesson: the gesture and sound 8 come first, then steps 4 and 5,
    // each spoken with a wait, in that order.
    clickOn(gameName(betNames::amountLabels, 0));
    EXPECT_EQ(textOf(gameName(betNames::propositionAmounts, 1)), "$ 2.00");
    EXPECT_EQ(services.calls,
              (Calls{"bet gesture", "sound 8", "say and wait: " + step(4), "say and wait: " + step(5)}));

    // The lesson is over: every row opens, and the clicks say nothing more.
    services.calls.clear();
    clickOn(gameName(betNames::menuRows, 7));
    EXPECT_TRUE(shows(betNames::fieldPanel));
    clickOn(betNames::fieldAmount);
    clickOn(gameName(betNames::amountLabels, 2));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "sound 7", "bet gesture", "sound 8"}));
}

// Opening the amount panel by caption click and pointing records no call at all. Step 3 belongs to
// the amount cell click alone, and the later bet still finishes the lesson.
TEST_F(FirstLessonMenu, OnlyTheAmountBoxSaysStepThreeTheCaptionOpensTheAmountsSilently) {
    newPlayer();
    clickOn(gameName(betNames::menuRows, 5));
    services.calls.clear();
    clickOn(gameName(betNames::propositionCaptions, 0));
    pointAt(gameName(betNames::propositionCaptions, 3));
    EXPECT_TRUE(shows(betNames::amountPanel));
    EXPECT_TRUE(services.calls.empty());
    clickOn(gameName(betNames::amountLabels, 4));
    EXPECT_EQ(services.calls,
              (Calls{"bet gesture", "sound 8", "say and wait: " + step(4), "say and wait: " + step(5)}));
}

TEST_F(FirstLessonMenu, SkippingTheLessonOpensEveryRowAndSilencesTheSteps) {
    newPlayer();
    clickOn(gameName(betNames::menuRows, 5));
    // Skip is pressed after the proposition panel opens, so the next clicks record only their
    // sounds and the bet gesture.
    lessons->skipClicked();
    services.calls.clear();
    clickOn(gameName(betNames::propositionAmounts, 0));
    clickOn(gameName(betNames::amountLabels, 0));
    clickOn(gameName(betNames::menuRows, 1));
    EXPECT_TRUE(shows(betNames::passComePanel));
    EXPECT_EQ(services.calls, (Calls{"sound 7", "bet gesture", "sound 8", "sound 7"}));
}

TEST_F(FirstLessonMenu, WhileTheMoneyManagerIsOpenEveryRowSoundsAnErrorAndOpensNothing) {
    clickOn(gameName(betNames::menuRows, 3));
    // With the money manager showing, every row from 1 to rowCount only plays sound 2; the chosen
    // row stays 3 and no dice are brought back.
    moneyManagerShowing = true;
    const int diceBefore = diceBroughtBack;
    for (int row = 1; row <= BetMenu::rowCount; ++row) {
        services.calls.clear();
        clickOn(gameName(betNames::menuRows, row));
        EXPECT_EQ(services.calls, Calls{"sound 2"}) << "row " << row;
    }
    EXPECT_EQ(menu->chosenMenuRow(), 3);
    EXPECT_EQ(diceBroughtBack, diceBefore);

    moneyManagerShowing = false;
    // Once the flag is cleared, rows open again.
    clickOn(gameName(betNames::menuRows, 7));
    EXPECT_TRUE(shows(betNames::fieldPanel));
}

}  // namespace
}  // namespace rollwell::testing
