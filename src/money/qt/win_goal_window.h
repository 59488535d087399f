#pragma once

#include "money/qt/money_window_host.h"
#include "money/qt/win_goal_form.h"

namespace rollwell {

enum class Goal;
class BankrollControls;

// The game-result window `frm_winGoal`: it shows the money manager's
// `resultWindow` modally, above every window, and its OK counts the game and
// starts the next. "Change Bank Roll" opens the bankroll sub-panel
// `ssp_changeBankRoll` with its own chooser and sliders; its "X" `ssc_hide` closes it.
class WinGoalWindow : public WinGoalForm {
    Q_OBJECT

public:
    explicit WinGoalWindow(const MoneyWindowParts& parts);

    QWidget& bankrollPanel() { return *bankrollPanel_; }
    BankrollControls& controls() { return *controls_; }

    // Opens the window; its OK counts the game and starts the next one.
    void open();

signals:
    // The OK has counted the game and started the next one.
    void gameCounted();

protected:
    // Closing the window is taken as its OK: the game that ended is counted either way.
    void closeEvent(QCloseEvent* event) override;

private:
    void showModel();
    void pressOk();
    void openBankrollPanel();
    void pickChoice(int index);
    void moveGoal(Goal goal, int percent);

    MoneyWindowParts parts_;
    QWidget* bankrollPanel_;
    BankrollControls* controls_;
};

}  // namespace rollwell
