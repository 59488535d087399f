/*
 * Turns the stored win-goal and loss-limit percents into dollar thresholds and shows them. Each
 * entry point picks a bankroll and a rounding rule, then goes through setGoal, which stores the
 * percent and the amount and calls showGoal to copy them into the labels. The slider rule rounds
 * to whole dollars and the exact rule rounds to one unit, both with halves to even through
 * scaleHalfToEven. Only moveGoalSlider writes the percent to the settings store.
 */
#include "money/goal_amounts.h"

#include "engine/table_state.h"
#include "money/money_manager.h"
#include "settings/setting_values.h"

namespace rollwell {

namespace {

// value × factor / divisor rounded to the nearest whole, halves to even. The
// quotient is taken before the product, so a large bankroll cannot overflow.
std::int64_t scaleHalfToEven(std::int64_t value, std::int64_t factor, std::int64_t divisor) {
    // Floor division: for a negative value the remainder is moved into 0..divisor-1, so the
    // rounding below always sees a non-negative part. Example: -7 / 4 gives whole -1 and rest -3,
    // which become whole -2 and rest 1.
    std::int64_t whole = value / divisor;
    std::int64_t rest = value % divisor;
    if (rest < 0) {
        whole -= 1;
        rest += divisor;
    }
    const std::int64_t part = rest * factor;
    std::int64_t quotient = whole * factor + part / divisor;
    // Twice the remainder is compared with the divisor to find the half. Example with factor 1 and
    // divisor 100: value 250 gives quotient 2 and twiceRemainder 100, and 2 is even, so the result
    // stays 2. Value 350 gives 3, which is odd, so the result becomes 4.
    const std::int64_t twiceRemainder = 2 * (part % divisor);
    if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0)) quotient += 1;
    return quotient;
}

void showGoal(MoneyManager& money, Goal goal) {
    const bool win = goal == Goal::win;
    const int percent = win ? money.winGoalPercent : money.lossLimitPercent;
    const std::string amount = (win ? money.winGoalAmount : money.lossLimitAmount).dollarText();
    GoalLabels& labels = win ? money.labels.winGoal : money.labels.lossLimit;
    labels.percent = std::to_string(percent) + "%";
    labels.amount = amount;
    (win ? money.labels.winGoalFigure : money.labels.lossLimitFigure) = amount;
    // The result window is modal: while it is up, its own sliders are the ones that moved.
    if (money.resultWindowLoaded) (win ? money.resultWindow.winGoal : money.resultWindow.lossLimit) = amount;
}

void setGoal(MoneyManager& money, Goal goal, int percent, Money amount) {
    (goal == Goal::win ? money.winGoalPercent : money.lossLimitPercent) = percent;
    (goal == Goal::win ? money.winGoalAmount : money.lossLimitAmount) = amount;
    showGoal(money, goal);
}

Money humanBankroll(const TableState& state) { return state.human().bankroll; }

}  // namespace

Money sliderGoalAmount(int percent, Money bankroll) {
    // Dividing by 100 × unitsPerDollar yields whole dollars. Example: 50 percent of a $25 bankroll
    // is 12.5 dollars, which rounds to the even 12.
    return Money::dollars(scaleHalfToEven(bankroll.units(), percent, 100 * Money::unitsPerDollar));
}

Money exactGoalAmount(int percent, Money bankroll) {
    // Dividing by 100 alone keeps the result in units, so a fraction of a dollar is kept to the
    // nearest unit instead of being rounded to a dollar.
    return Money::fromUnits(scaleHalfToEven(bankroll.units(), percent, 100));
}

void moveGoalSlider(MoneyManager& money, const TableState& state, Goal goal, int percent) {
    moveGoalSlider(money, goal, percent, humanBankroll(state));
}

void moveGoalSlider(MoneyManager& money, Goal goal, int percent, Money bankroll) {
    setGoal(money, goal, percent, sliderGoalAmount(percent, bankroll));
    // With no settings store attached, the new percent and amount still take effect but the
    // percent is not written.
    if (money.settings)
        writeNumber(*money.settings, goal == Goal::win ? setting::winGoalPercent : setting::lossLimitPercent, percent);
}

void setSlidersFromPercents(MoneyManager& money, const TableState& state) {
    const Money bankroll = humanBankroll(state);
    setGoal(money, Goal::win, money.winGoalPercent, sliderGoalAmount(money.winGoalPercent, bankroll));
    setGoal(money, Goal::loss, money.lossLimitPercent, sliderGoalAmount(money.lossLimitPercent, bankroll));
}

void recomputeGoalsExactly(MoneyManager& money, Money bankroll) {
    setGoal(money, Goal::win, money.winGoalPercent, exactGoalAmount(money.winGoalPercent, bankroll));
    setGoal(money, Goal::loss, money.lossLimitPercent, exactGoalAmount(money.lossLimitPercent, bankroll));
}

}  // namespace rollwell
