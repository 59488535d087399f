#pragma once

#include "money/qt/win_goal_form.h"

namespace rollwell {

// `frm_winGoalDummy`: what the "Money Manager" lesson shows while it talks
// about the game-result window. It is always grown, shows "$xxx" in every
// column, does not wait, and its buttons do nothing.
class WinGoalLookalike : public WinGoalForm {
    Q_OBJECT

public:
    explicit WinGoalLookalike(QWidget* owner);
};

}  // namespace rollwell
