/*
 * Shows the game-result window's face as a sample for a lesson: fixed texts, the move notice
 * shown, the extra band revealed by growing, and "$xxx" in all five columns. Nothing is connected
 * to its buttons, and it reads no model.
 */
#include "money/qt/win_goal_lookalike.h"

#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/text_label.h"
#include "money/qt/money_control_names.h"

namespace rollwell {

WinGoalLookalike::WinGoalLookalike(QWidget* owner) : WinGoalForm(gameName(moneyNames::winGoalLookalike), owner) {
    setWindowTitle("Congratulations, you are a winner");
    progress().setText(
        "Congratulations, your win goal has been acheived.  Your winnings have been added to your Purse.");
    moveNotice().setText("A new craps game will start at a new craps table.");
    moveNotice().show();
    extra().setText(
        "Any additional bets you have on the table will NOT be played.  The bet amount in these bets will be "
        "returned to you but will not be reflected in your purse or bank roll.");
    // All five `Column` values are listed, so no column keeps an empty value.
    for (Column column : {purseColumn, winGoalColumn, bankrollColumn, lossLimitColumn, amountColumn})
        this->column(column).setText("$xxx");
    showGrown(true);
}

}  // namespace rollwell
