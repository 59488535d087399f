/*
 * Checks how a percent of the bankroll becomes the win goal and loss limit: the whole-dollar
 * amount the sliders show beside the exact amount, and how picking a bankroll, in the main chooser
 * or in the result window's chooser, recomputes both. The fixture tests confirm a bankroll, move
 * the sliders and read back the manager's amounts, labels and stored settings.
 */
#include "money/goal_amounts.h"

#include "money/bankroll_chooser.h"
#include "money_fixture.h"

namespace rollwell {
namespace {

// Halves go to the even dollar: 15% of 150 is 22.5, shown as 22, while 5% of 150 is 7.5, shown as
// 8; 33% of 333 is 109.89, shown as 110.
TEST(GoalAmounts, TheSliderRuleGivesWholeDollarsWithHalvesToTheEvenDollar) {
    struct Case {
        int percent;
        const char* bankroll;
        const char* slider;
        const char* exact;
    };
    const Case cases[] = {
        {50, "1000", "500", "500"},
        {75, "1000", "750", "750"},
        {15, "150", "22", "22.5"},      // a half goes down to the even dollar
        {5, "150", "8", "7.5"},         // and up to it
        {75, "150", "112", "112.5"},
        {1, "250", "2", "2.5"},
        {1, "350", "4", "3.5"},
        {33, "333", "110", "109.89"},
        {1, "40", "0", "0.4"},
        {50, "100000", "50000", "50000"}, // past 32767: a typed bankroll is held in full
        {100, "1000000000", "1000000000", "1000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + "% of " + c.bankroll);
        const Money bankroll = *parseMoney(c.bankroll);
        EXPECT_EQ(sliderGoalAmount(c.percent, bankroll), *parseMoney(c.slider));
        EXPECT_EQ(exactGoalAmount(c.percent, bankroll), *parseMoney(c.exact));
    }
}

using GoalSliders = MoneyTable;

// Win 15% and loss 75% of a typed $150 give 22.5 and 112.5, shown as the even dollars $22 and
// $112, while the settings keep the percents.
TEST_F(GoalSliders, ASliderStoresItsPercentAndShowsItsAmountByTheSliderRule) {
    confirmBankroll("150");
    setGoals(15, 75);

    EXPECT_EQ(money.winGoalAmount, dollars(22));
    EXPECT_EQ(money.lossLimitAmount, dollars(112));
    EXPECT_EQ(money.labels.winGoal.percent, "15%");
    EXPECT_EQ(money.labels.winGoal.amount, "$22");
    EXPECT_EQ(money.labels.winGoalFigure, "$22");
    EXPECT_EQ(money.labels.lossLimit.percent, "75%");
    EXPECT_EQ(money.labels.lossLimit.amount, "$112");
    EXPECT_EQ(money.labels.lossLimitFigure, "$112");
    EXPECT_EQ(setting("Win Goal Percent"), "15");
    EXPECT_EQ(setting("Loss Limit Percent"), "75");
}

// The sliders move before any bankroll, so the amounts come from the pick: choice 4 is $500,
// giving $75 at 15% and $375 at 75%.
TEST_F(GoalSliders, PickingABankrollRecomputesBothAmountsFromIt) {
    setGoals(15, 75);
    ASSERT_TRUE(pickBankrollChoice(money, table, 4));

    EXPECT_EQ(money.chosenBankroll, dollars(500));
    EXPECT_EQ(table.seat(human).bankroll, dollars(500));
    EXPECT_EQ(table.seat(human).sessionBankroll, Money{}); // the game takes it on the OK
    EXPECT_EQ(money.labels.chooserText, "$  500");
    EXPECT_EQ(money.winGoalAmount, dollars(75));
    EXPECT_EQ(money.lossLimitAmount, dollars(375));
    EXPECT_EQ(money.labels.lossLimit.amount, "$375");

    // Choices outside the list are refused and leave the picked bankroll as it was.
    EXPECT_FALSE(pickBankrollChoice(money, table, 15));
    EXPECT_FALSE(pickBankrollChoice(money, table, -1));
    EXPECT_EQ(table.seat(human).bankroll, dollars(500));
}

// $150 overall meets 50% of $300 and opens the result window; its choice 5 then sets both the
// bankroll and the session bankroll to $1000, and the window shows $500 and $750.
TEST_F(GoalSliders, TheResultWindowsChooserAndSlidersAlsoSetTheNextGameAndItsColumns) {
    confirmBankroll("300");
    setGoals(50, 75);
    table.seat(human).overallResult = dollars(150);
    money.gameResult = dollars(150);
    ASSERT_EQ(checkMoneyManager(money, table), GameVerdict::won);

    ASSERT_TRUE(pickResultBankrollChoice(money, table, 5));
    EXPECT_EQ(table.seat(human).sessionBankroll, dollars(1000));
    EXPECT_EQ(table.seat(human).bankroll, dollars(1000));
    EXPECT_EQ(money.resultWindow.chooserText, "$  1000");
    EXPECT_EQ(money.resultWindow.bankroll, "$1000");
    EXPECT_EQ(money.resultWindow.winGoal, "$500");
    EXPECT_EQ(money.resultWindow.lossLimit, "$750");

    // A slider moved while the window is open updates the window and the main figure alike: 33% of
    // $1000 is $330.
    moveGoalSlider(money, table, Goal::loss, 33);
    EXPECT_EQ(money.resultWindow.lossLimit, "$330");
    EXPECT_EQ(money.labels.lossLimitFigure, "$330");

    // The OK keeps the bankroll picked in the window for the next game and shows it in statistics
    // column 4.
    ASSERT_TRUE(pressGameResultOk(game, rooms));
    EXPECT_EQ(table.seat(human).bankroll, dollars(1000));
    EXPECT_EQ(table.cells.statsInfo[4], "$1000");
}

}  // namespace
}  // namespace rollwell
