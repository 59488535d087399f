/*
 * Drives the game-result window from the money manager's `resultWindow`. Every text, the move
 * notice and the grown height come from the model in `showModel`. `open` redraws, hides the
 * bankroll sub-panel and shows the window at the top with focus on OK. OK and closing the window
 * both go to `pressOk`, which hides the window, counts the game through the rules, refreshes the
 * host and emits `gameCounted`. The sub-panel's chooser and sliders change the model and then
 * redraw the whole window from it.
 */
#include "money/qt/win_goal_window.h"

#include <QCloseEvent>
#include <limits>

#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/panel_3d.h"
#include "kit/qt/widgets/text_label.h"
#include "money/bankroll_chooser.h"
#include "money/goal_amounts.h"
#include "money/money_manager.h"
#include "money/new_game.h"
#include "money/qt/bankroll_controls.h"
#include "money/qt/money_control_names.h"

namespace rollwell {

namespace {

// The sub-panel's own size and control places, within its 177 by 141 area.
constexpr QSize bankrollPanelSize{177, 141};
constexpr BankrollPlaces subPanelPlaces{
    .chooser = {4, 24},
    .winHeading = {4, 46},
    .winRow = {.percent = {4, 74}, .slider = {36, 76}, .amount = {130, 76}},
    .lossHeading = {4, 108},
    .lossRow = {.percent = {4, 92}, .slider = {36, 94}, .amount = {130, 94}},
};

}  // namespace

// Owned by the top-level window that holds the host's table. Application modality blocks input to
// the game's other windows while it is open.
WinGoalWindow::WinGoalWindow(const MoneyWindowParts& parts)
    : WinGoalForm(gameName(moneyNames::winGoalWindow), parts.host.panelParent().window()), parts_(parts) {
    setWindowModality(Qt::ApplicationModal);

    auto* panel = new Panel3D(gameName(moneyNames::bankrollPanel), this);
    panel->resize(bankrollPanelSize);
    addHeading(panel, QString(), "Bank Roll", QRect(4, 3, 140, 19));
    Button3D* hideBankroll = addButton(panel, gameName(moneyNames::hideBankroll), "X", QRect(148, 2, 25, 20));
    hideBankroll->setAccessibleName(QStringLiteral("Close the bank roll"));
    hideBankroll->setAccessibleDescription(QStringLiteral("Closes the bank roll panel."));
    controls_ = new BankrollControls(panel, subPanelPlaces);
    // Kept hidden until "Change Bank Roll"; the "X" hides it again without touching the model.
    panel->hide();
    bankrollPanel_ = panel;

    connect(&ok(), &Button3D::clicked, this, &WinGoalWindow::pressOk);
    connect(&changeBankroll(), &Button3D::clicked, this, &WinGoalWindow::openBankrollPanel);
    connect(hideBankroll, &Button3D::clicked, bankrollPanel_, &QWidget::hide);
    connect(controls_, &BankrollControls::choicePicked, this, &WinGoalWindow::pickChoice);
    connect(controls_, &BankrollControls::goalMoved, this, &WinGoalWindow::moveGoal);
}

// Each open starts with the sub-panel closed, whatever state the last game left it in.
void WinGoalWindow::open() {
    hide();
    showModel();
    bankrollPanel_->hide();
    showAtTop();
    // Enter or Space at once counts the game and goes on, as the OK does.
    ok().setFocus(Qt::ActiveWindowFocusReason);
}

// The close is refused so that only `pressOk` hides the window, and the game is still counted.
void WinGoalWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    pressOk();
}

// The move notice shows only when its text is non-empty. The chooser here reads
// `result.chooserText`, not the manager panel's labels.
void WinGoalWindow::showModel() {
    const MoneyManager& money = parts_.game.money;
    const GameResultWindow& result = money.resultWindow;
    setWindowTitle(shown(result.caption));
    progress().setText(shown(result.progress));
    column(purseColumn).setText(shown(result.purse));
    column(winGoalColumn).setText(shown(result.winGoal));
    column(bankrollColumn).setText(shown(result.bankroll));
    column(lossLimitColumn).setText(shown(result.lossLimit));
    column(amountColumn).setText(shown(result.amount));
    amountCaption().setText(shown(result.amountCaption));
    extra().setText(shown(result.extra));
    moveNotice().setText(shown(result.move));
    moveNotice().setVisible(!result.move.empty());
    showGrown(result.grown);
    controls_->showChooser(result.chooserText);
    controls_->showGoals(money);
}

// The window goes first; the rules then count the game, move to the next room and start the new game.
void WinGoalWindow::pressOk() {
    hide();
    pressGameResultOk(parts_.game, parts_.rooms);
    parts_.host.moneyChanged();
    // Emitted after the host refresh, so listeners see the new game's money.
    emit gameCounted();
}

void WinGoalWindow::openBankrollPanel() {
    // At x 104 and y 2 the 177-pixel panel covers the result text and ends at 281, just left of OK
    // at 282.
    bankrollPanel_->move(progressPlace().left(), 2);
    bankrollPanel_->show();
    bankrollPanel_->raise();
}

void WinGoalWindow::pickChoice(int index) {
    // A refused choice changes nothing, so there is no redraw or refresh.
    if (!pickResultBankrollChoice(parts_.game.money, parts_.game.table, index)) return;
    showModel();
    parts_.host.moneyChanged();
}

void WinGoalWindow::moveGoal(Goal goal, int percent) {
    // No typed-amount signal is connected here, so the whole window, chooser included, can be
    // redrawn from the model.
    moveGoalSlider(parts_.game.money, parts_.game.table, goal, percent);
    showModel();
    parts_.host.moneyChanged();
}

}  // namespace rollwell
