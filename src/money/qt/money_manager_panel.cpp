/*
 * Builds the money-manager panel on the table and passes every click on it to the money rules in
 * `parts_.game`. It redraws itself from the model and then asks the host to refresh the other
 * money displays. `askForBankroll` shows the panel and suspends until `answered` fires. `pressOk`
 * emits that signal only when the rules accept the bankroll, and `pressBack` emits it before
 * returning to sign-in. `openForNewBankroll` disables "<< Back" until an accepted OK, so the
 * player cannot leave from there. The panel starts hidden and appears only through those two
 * calls.
 */
#include "money/qt/money_manager_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <limits>

#include "kit/qt/flow_waits.h"
#include "kit/qt/key_actions.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "money/bankroll_chooser.h"
#include "money/bankroll_panel.h"
#include "money/goal_amounts.h"
#include "money/money_check.h"
#include "money/money_manager.h"
#include "money/qt/bankroll_controls.h"
#include "money/qt/money_control_names.h"
#include "money/qt/money_places.h"

namespace rollwell {

namespace {

// Places of the chooser and the two goal rows inside this panel. The game-result window's bankroll
// sub-panel arranges the same controls with its own set.
constexpr BankrollPlaces panelPlaces{
    .chooser = {4, 46},
    .winHeading = {4, 66},
    .winRow = {.percent = {4, 96}, .slider = {36, 96}, .amount = {130, 96}},
    .lossHeading = {4, 130},
    .lossRow = {.percent = {4, 114}, .slider = {36, 114}, .amount = {130, 114}},
};

// Adds the check box at the panel's foot in a condensed bold font. The caller connects it through
// `toggled`.
QCheckBox* addSkipBox(QWidget* panel) {
    QCheckBox* box = addCheckBox(panel, gameName(moneyNames::skipMoneyManager),
                                 QStringLiteral("Do not activate the  Money Manager"), QRect(4, 160, 170, 25));
    box->setFont(tableFont(9, QFont::Bold, QFont::Condensed));
    box->setAccessibleDescription(QStringLiteral("When ticked, games never end by the win goal or the loss limit."));
    return box;
}

}  // namespace

// The panel takes the host's table as its parent and stands at `moneyManagerPlace`. Its child
// widgets are owned by the panel through Qt parenting.
MoneyManagerPanel::MoneyManagerPanel(const MoneyWindowParts& parts)
    : Panel3D(gameName(moneyNames::moneyManager), &parts.host.panelParent()), parts_(parts) {
    setGeometry(QRect(moneyPlaces::moneyManagerPlace, moneyPlaces::moneyManagerSize));
    back_ = addButton(this, gameName(moneyNames::back), "<< Back", QRect(2, 2, 87, 27));
    ok_ = addButton(this, gameName(moneyNames::ok), "OK", QRect(88, 2, 85, 27));
    bankRollHeading_ = addHeading(this, QString(), "Bank Roll", QRect(2, 30, 173, 16));
    controls_ = new BankrollControls(this, panelPlaces);
    skip_ = addSkipBox(this);
    information_ =
        addButton(this, gameName(moneyNames::information), "Money Manager Information", QRect(4, 186, 169, 21));
    information_->setFont(tableFont(11, QFont::Bold, QFont::Condensed));
    back_->setAccessibleDescription(QStringLiteral("Goes back to the choice of seat."));
    ok_->setAccessibleDescription(
        QStringLiteral("Takes this bank roll and these goals and opens the table. Enter does the same."));
    information_->setAccessibleDescription(QStringLiteral("The dealer explains the money manager."));

    connect(ok_, &Button3D::clicked, this, &MoneyManagerPanel::pressOk);
    // Return and Enter click the OK button instead of calling `pressOk` directly, so the keyboard
    // follows the same `clicked` path and the same rules.
    connect(addKeyAction(*ok_, {Qt::Key_Return, Qt::Key_Enter}), &QAction::triggered, ok_, &Button3D::click);
    connect(back_, &Button3D::clicked, this, &MoneyManagerPanel::pressBack);
    connect(information_, &Button3D::clicked, this, &MoneyManagerPanel::pressInformation);
    connect(controls_, &BankrollControls::choicePicked, this, &MoneyManagerPanel::pickChoice);
    connect(controls_, &BankrollControls::bankrollTyped, this, &MoneyManagerPanel::typeBankroll);
    connect(controls_, &BankrollControls::goalMoved, this, &MoneyManagerPanel::moveGoal);
    // `toggled` also fires on `setChecked` from code, which is why `showModel` blocks the box's
    // signals while it sets the stored value.
    connect(skip_, &QCheckBox::toggled, this, &MoneyManagerPanel::changeSkip);
    hide();
}

// Called before every showing and after a picked choice, so the controls never show values left
// from an earlier visit.
void MoneyManagerPanel::showModel() {
    const MoneyManager& money = parts_.game.money;
    controls_->showChooser(money.labels.chooserText);
    controls_->showGoals(money);
    // The stored setting turns the box on silently; only a change by the player is spoken.
    const QSignalBlocker quiet(skip_);
    skip_->setChecked(money.skipMoneyManager);
}

// The panel does not hide itself here. `pressOk` or `pressBack` hides it before `answered` resumes
// this coroutine.
Task<> MoneyManagerPanel::askForBankroll() {
    showModel();
    show();
    raise();
    co_await nextSignal(*this, &MoneyManagerPanel::answered);
}

// Focus on one of the panel's own buttons, for example "<< Back", keeps Enter for that button.
// Focus anywhere else sends Enter to OK, but only while OK is shown and enabled.
bool MoneyManagerPanel::takesEnterFrom(const QWidget& focus) const {
    const bool ownButton = qobject_cast<const Button3D*>(&focus) != nullptr && isAncestorOf(&focus);
    return ok_->isVisible() && ok_->isEnabled() && !ownButton;
}

// The heading check does not return, but the two elements differ, so at most one branch acts. Both
// `Base` and `Button` are set so the chooser's edit field and its drop-down part take the same
// colour.
void MoneyManagerPanel::setRoomColour(RoomElement element, Rgb colour) {
    if (element == RoomElement::bankRollHeading) bankRollHeading_->setBackgroundColour(shown(colour));
    if (element != RoomElement::bankrollChooser) return;
    QComboBox& chooser = controls_->chooser();
    QPalette colours = chooser.palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) colours.setColor(role, shown(colour));
    chooser.setPalette(colours);
}

// No coroutine waits here, so nothing depends on `answered`. The next accepted OK hides the panel
// and turns "<< Back" on again.
void MoneyManagerPanel::openForNewBankroll() {
    back_->setEnabled(false);
    showModel();
    show();
    raise();
}

// A rejected OK leaves the panel open with "<< Back" unchanged, but `moneyChanged` still runs so
// the host shows whatever the rules set. `answered` comes last, so a waiting `askForBankroll`
// resumes after the hide and the refresh.
void MoneyManagerPanel::pressOk() {
    const bool accepted = pressBankrollOk(parts_.game.money, parts_.game.table, controls_->chooserText());
    if (accepted) {
        hide();
        back_->setEnabled(true);
    }
    parts_.host.moneyChanged();
    if (accepted) emit answered();
}

// Order: hide, resume any waiter through `answered`, then let the host run sign-in again.
void MoneyManagerPanel::pressBack() {
    hide();
    emit answered();
    parts_.host.backToSignIn();
}

void MoneyManagerPanel::pressInformation() {
    parts_.host.soundEffects().playSoundEffect(SoundEffect::min);
    parts_.host.explainMoneyManager();
}

// When the rules refuse the choice, nothing is redrawn and the host is not told.
void MoneyManagerPanel::pickChoice(int index) {
    if (!pickBankrollChoice(parts_.game.money, parts_.game.table, index)) return;
    showModel();
    parts_.host.moneyChanged();
}

// The goals follow a typed amount at once; the bankroll waits for the OK.
void MoneyManagerPanel::typeBankroll() {
    // The `rollwell::` qualifier calls the free rule of the same name, not this member.
    rollwell::typeBankroll(parts_.game.money, parts_.game.table, controls_->chooserText());
    controls_->showGoals(parts_.game.money);
    parts_.host.moneyChanged();
}

// The chooser's current text, typed but not yet confirmed, goes into the goal calculation. Only
// the goals are redrawn, so the chooser is not reset.
void MoneyManagerPanel::moveGoal(Goal goal, int percent) {
    movePanelGoalSlider(parts_.game.money, parts_.game.table, goal, percent, controls_->chooserText());
    // A typed amount stays in the chooser until the OK reads it.
    controls_->showGoals(parts_.game.money);
    parts_.host.moneyChanged();
}

// The tick goes straight into the model, with no redraw and no host refresh.
void MoneyManagerPanel::changeSkip(bool skip) { setSkipMoneyManager(parts_.game.money, skip); }

}  // namespace rollwell
