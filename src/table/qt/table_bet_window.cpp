/*
 * Answers the bet menu's requests by passing each one to the parts given at construction. Only two
 * methods decide anything: hiding the roll results and turning Roll Dice back on. The second reads
 * the table, the human's money on it and whether the bankroll is confirmed.
 */
#include "table/qt/table_bet_window.h"

#include "base/character_slots.h"
#include "bets/qt/bet_menu_panel.h"
#include "characters/qt/table_characters.h"
#include "engine/table_state.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/picture_holder.h"
#include "money/money_manager.h"
#include "money/qt/money_manager_panel.h"
#include "settings/qt/options_controller.h"
#include "table/qt/lesson_stage.h"
#include "table/qt/main_window.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/roll/roll_controller.h"
#include "table/qt/table_screen.h"
#include "table/qt/table_view/table_view.h"

namespace rollwell {

QWidget& TableBetWindow::panelParent() { return p_.window; }

BetMenuPanel& TableBetWindow::betMenuPanel() { return p_.window.betMenu(); }

void TableBetWindow::hideRollResults() {
    // An already hidden results panel returns early, so the small table sign is only shown when it
    // takes the results' place.
    if (!p_.window.results().isVisible()) return;
    p_.window.results().hide();
    p_.window.smallTableSign().show();
}

// A bet on the table makes Roll Dice usable again after "No" to the no-bets question.
void TableBetWindow::tableChanged() {
    p_.screen.tableChanged();
    const TableState& t = p_.table;
    const bool betsDown = t.human().moneyOnTable > Money{};
    // All three conditions must hold. During a roll, or before the bankroll is confirmed, the
    // button stays as the roll left it.
    if (betsDown && !t.rollInProgress && p_.money.bankrollConfirmed) p_.window.betMenu().rollDice().setEnabled(true);
}

Task<> TableBetWindow::rollDice() { return p_.roll.roll(); }

CharacterVoices& TableBetWindow::voices() { return p_.characters; }

void TableBetWindow::takeBackYesNo() { p_.window.takeBackYesNo(); }

void TableBetWindow::closeOptionsPanel() {
    // The options panel closes before the first seat's character is shown again.
    p_.options.close();
    p_.characters.showCharacter(firstSeatSlot);
}

bool TableBetWindow::moneyManagerOpen() const { return p_.moneyPanel.isVisible(); }

// The lessons begin with the start-up; before it nobody sits at the table to bet.
bool TableBetWindow::betLessonPending() const { return p_.lessons.betLessonPending(); }

void TableBetWindow::propositionMenuOpened() { p_.lessons.lessons().propositionMenuOpened(); }

void TableBetWindow::propositionBoxClicked() { p_.lessons.lessons().propositionBoxClicked(); }

void TableBetWindow::betAmountClicked() { p_.lessons.lessons().betAmountClicked(); }

void TableBetWindow::diceBackToShooter() {
    p_.view.hideSmallDice();
    // The small dice are hidden first, and then the dice are placed at the current shooter's seat,
    // as the table now records it.
    p_.view.placeDiceAtShooter(p_.table);
}

void TableBetWindow::playHumanBetGesture() { p_.characters.playBetGesture(p_.table.humanSeat); }

}  // namespace rollwell
