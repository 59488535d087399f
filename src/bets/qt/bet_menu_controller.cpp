/*
 * Wires the bet menu panel's rows, way buttons and Roll Dice to the bet menu rules, keeping the
 * menu model menu_ and the BetPanels, whose state holds the way, the game odds and the unit. After
 * every change showMenu repaints the panel from menu_. A roll runs as a task: the panels close,
 * the window rolls, and only after the dice does the menu follow the new point.
 */
#include "bets/qt/bet_menu_controller.h"

#include "base/character_voices.h"
#include "bets/bet_families.h"
#include "bets/qt/bet_menu_panel.h"
#include "bets/qt/bet_window.h"
#include "engine/table_state.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

// Parented to the window's panel parent, so Qt deletes the controller with it; rowWalk_ is
// declared after panels_ and so is built after the panels it walks.
BetMenuController::BetMenuController(BetWindow& window, TableState& table)
    : QObject(&window.panelParent()),
      window_(window),
      table_(table),
      panels_(window, table, [this] { rollFromTable(); }),
      rowWalk_(window.betMenuPanel(), panels_) {
    BetMenuPanel& menu = window_.betMenuPanel();
    for (int row = 1; row <= BetMenuPanel::rowCount; ++row) {
        connect(&menu.row(row), &TextLabel::clicked, this, [this, row] { chooseCategory(row); });
        connect(&menu.row(row), &TextLabel::pointerEntered, this, &BetMenuController::pointAtMenu);
    }
    for (int index = 1; index <= 2; ++index)
        connect(&menu.wayButton(index), &Button3D::clicked, this, [this, index] { switchWay(index); });
    connect(&menu.rollDice(), &Button3D::clicked, this, &BetMenuController::rollFromTable);
    relabelBetMenu();
}

void BetMenuController::chooseCategory(int row) {
    // The yes/no question is taken back even when the choice below is refused.
    window_.takeBackYesNo();
    const MenuMoment moment{.moneyManagerOpen = window_.moneyManagerOpen(),
                            .betLessonPending = window_.betLessonPending()};
    const MenuRowChoice choice = chooseMenuRow(menu_, table_, panels_.state(), row, moment);
    if (choice.refusal != Refusal::none) return;
    window_.hideRollResults();
    window_.diceBackToShooter();
    showMenu();
    // A choice that does not reopen a panel stops after repainting the menu.
    if (!choice.reopen) return;
    // Any open panel closes before the chosen one opens.
    closeBetPanels();
    if (choice.family == Family::buy) {
        window_.voices().stopCharacter(everySlot);
        window_.voices().sayText(std::string(minimumBuyBetSpeech), stickmanSlot);
    }
    // Family::none leaves every panel closed.
    if (choice.family != Family::none) panels_.open(choice.family);
    // The question and "Skip this lesson" stay over the panel just opened.
    raiseKeptOnTop(window_.panelParent());
    if (choice.family == Family::proposition) window_.propositionMenuOpened();
}

void BetMenuController::switchWay(int index) {
    // Panels close first, as they were opened for the previous way.
    closeBetPanels();
    switchBetWay(menu_, panels_.state(), table_, index == 1);
    window_.voices().stopCharacter(dealerSlot);
    dealerSays(window_.voices(), std::string(wayChosenSpeech(panels_.state().rightWay)));
    showMenu();
}

void BetMenuController::relabelBetMenu() {
    panels_.relabelLinePanels();
    rollwell::relabelBetMenu(menu_, table_, panels_.state().rightWay);
    showMenu();
}

void BetMenuController::closeBetPanels() { panels_.closeAll(); }

void BetMenuController::showNormalColours() {
    showNormalMenuColours(menu_);
    showMenu();
}

void BetMenuController::clearChosenRow() {
    menu_.chosenRow = 0;
    showNormalColours();
}

void BetMenuController::chooseGameOdds(const QString& text) { panels_.chooseGameOdds(text); }

void BetMenuController::chooseBetUnitText(const QString& text) { panels_.chooseUnitFromOptions(text); }

QString BetMenuController::betUnitText() const { return QString::fromStdString(panels_.state().savedUnitText); }

OddsMultiple BetMenuController::gameOdds() const { return panels_.state().oddsMultiple; }

void BetMenuController::showMenu() { window_.betMenuPanel().showMenu(menu_); }

void BetMenuController::pointAtMenu() {
    window_.closeOptionsPanel();
    // When pointAtBetMenu returns true the unit labels are shown again; the notes are refreshed
    // either way.
    if (pointAtBetMenu(menu_, table_, panels_.state())) panels_.showUnitsAgain();
    panels_.showNotes();
}

// A roll closes the panels and clears the chosen row, and the menu follows the point.
void BetMenuController::rollFromTable() { startFlow(rollAndFollow()); }

Task<> BetMenuController::rollAndFollow() {
    // panelOpen is cleared before the roll so the model matches the closed panels while the dice
    // are out.
    menu_.panelOpen = false;
    closeBetPanels();
    co_await window_.rollDice();
    // Relabelling waits for the roll, so the line panels and the menu show the point it set.
    panels_.relabelLinePanels();
    resetMenuAfterRoll(menu_, table_, panels_.state().rightWay);
    showMenu();
    panels_.showModel();
}

}  // namespace rollwell
