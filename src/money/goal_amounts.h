#pragma once

#include "engine/money.h"

namespace rollwell {

struct MoneyManager;
struct TableState;

enum class Goal { win, loss };

// A slider's rule: percent × 0.01 × bankroll in whole dollars, halves to the even dollar.
Money sliderGoalAmount(int percent, Money bankroll);
// A bankroll choice's rule: percent × 0.01 × bankroll exactly.
Money exactGoalAmount(int percent, Money bankroll);

// A slider moved to a percent 1..100 (either panel): the percent is stored at
// once and its amount follows by the slider's rule from the human's bankroll.
void moveGoalSlider(MoneyManager& money, const TableState& state, Goal goal, int percent);
// The same, its amount from the given bankroll (one typed but not yet taken).
void moveGoalSlider(MoneyManager& money, Goal goal, int percent, Money bankroll);
// The sliders set from the stored percents: both amounts by the slider's rule.
void setSlidersFromPercents(MoneyManager& money, const TableState& state);
// Both amounts by the exact rule, after a bankroll was chosen, typed or taken.
void recomputeGoalsExactly(MoneyManager& money, Money bankroll);

}  // namespace rollwell
