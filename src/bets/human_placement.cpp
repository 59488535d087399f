/*
 * Puts the human's amount-panel bets on the table. openAmountPanel fixes the row, and a label
 * click or a dollar amount is checked by checkOpenRow into a CheckedBet. putDown then writes the
 * cell, the seat's slot and the chip. The counted entry points have showMoneyOnTable redo the
 * table's money, and the uncounted ones leave that to the caller.
 */
#include "bets/human_placement.h"

#include <optional>
#include <string>

#include "bets/amount_rules.h"
#include "bets/amount_text.h"
#include "bets/bet_chips.h"
#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/bet_units.h"
#include "engine/bet_catalogue.h"
#include "engine/sound_effects.h"
#include "engine/settlement.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// Amount labels offer k times a listed unit; a buy bet is at least $20.
constexpr std::int64_t largestAmount = 5 * betUnits.back();
constexpr std::int64_t smallestBuy = buyUnits.front();

// With units up to 50, the largest amount is 5 × 50 = $250, so a buy bet must be $20 to $250 and
// any other family $1 to $250.
bool offered(Family f, std::int64_t amount) {
    const std::int64_t smallest = f == Family::buy ? smallestBuy : 1;
    return amount >= smallest && amount <= largestAmount;
}

}  // namespace

void openAmountPanel(TableState& state, BetPanelState& panel, int row, bool playClick) {
    const bool lineFamily = panel.openFamily == Family::passCome || panel.openFamily == Family::dontPassCome;
    // A line family keeps its one bet at row 0, whatever row was clicked.
    panel.openRow = lineFamily ? 0 : row;
    if (playClick) playSound(state, SoundEffect::min);
    if (panel.openFamily == Family::buy) useBuyUnits(state, panel);
}

Refusal clickAmountLabel(TableState& state, BetPanelState& panel, int k) {
    if (k < 1 || k > static_cast<int>(panel.amountLabels.size())) return Refusal::noSuchBet;
    state.layout.hideMarkers();
    panel.chosenAmount = k;
    playSound(state, SoundEffect::select);
    return placeChosenAmount(state, panel, panel.amountLabels[static_cast<std::size_t>(k - 1)]);
}

namespace {

Refusal checkOpenRow(TableState& state, const BetPanelState& panel, std::int64_t dollars, CheckedBet& bet) {
    const Family f = panel.openFamily;
    const int row = panel.openRow;
    if (!isAmountFamily(f)) return Refusal::notFromAmountPanel;
    const std::optional<int> s = familySlot(state, f, row);
    if (!s) return Refusal::noSuchBet;
    if (!offered(f, dollars)) return Refusal::amountOutOfRange;

    bet.family = f;
    bet.row = row;
    bet.slot = *s;
    // The slot's stake parts multiply the dollars, so a slot of several parts holds that many
    // times the amount the label names.
    bet.amount = Money::dollars(dollars) * stakePartsOf(*s);
    bet.cell = amountCellOf(state.cells, f, row);
    return Refusal::none;
}

// `shownText`: what the amount cell shows, the label's text from its dollar
// sign on; empty for the plain "$ " + dollars + ".00".
void putDown(TableState& state, const CheckedBet& bet, std::string_view shownText) {
    const Family f = bet.family;
    const int seat = state.humanSeat;
    // A slot of several parts shows its multiplied amount, because the label's text would show
    // only one part; an empty shown text also falls back to the amount.
    if (stakePartsOf(bet.slot) > 1 || shownText.empty())
        bet.cell->setAmount(bet.amount);
    else
        *bet.cell = shownText;
    state.seat(seat).bets[bet.slot] = bet.amount;
    if (f == Family::place) roundPlaceBet(state, seat, bet.slot);
    if (f == Family::buy) setBuyCommission(state, seat, bet.slot);
    // A don't come bet put down after the come-out is also recorded in the seat's dontComePlaced;
    // one put down on a come-out roll is not.
    if (f == Family::dontPassCome && !state.comeOut) state.seat(seat).dontComePlaced = bet.amount;
    showBetChip(state, seat, f, bet.row);
}

Refusal placeOnOpenRow(TableState& state, const BetPanelState& panel, std::int64_t dollars,
                       std::string_view shownText) {
    CheckedBet bet;
    const Refusal refusal = checkOpenRow(state, panel, dollars, bet);
    if (refusal == Refusal::none) putDown(state, bet, shownText);
    return refusal;
}

}  // namespace

Refusal placeChosenAmount(TableState& state, const BetPanelState& panel, std::string_view labelText) {
    const std::optional<std::int64_t> dollars = amountOfText(labelText);
    if (!dollars) return Refusal::unreadableAmount;
    // The cell shows the label from its dollar sign on, so " 2 Bet Units  =  $ 4.00" shows "$
    // 4.00".
    const Refusal refusal = placeOnOpenRow(state, panel, *dollars, labelText.substr(labelText.find('$')));
    if (refusal == Refusal::none) showMoneyOnTable(state, state.humanSeat);
    return refusal;
}

Refusal placeDollarsUncounted(TableState& state, const BetPanelState& panel, std::int64_t dollars) {
    return placeOnOpenRow(state, panel, dollars, {});
}

std::optional<CheckedBet> checkBet(TableState& state, const BetPanelState& panel, std::int64_t dollars) {
    // A don't pass or come bet is never checked ahead of time, because its slot moves with the
    // point.
    if (panel.openFamily == Family::dontPassCome) return std::nullopt;
    CheckedBet bet;
    if (checkOpenRow(state, panel, dollars, bet) != Refusal::none) return std::nullopt;
    return bet;
}

void putDownUncounted(TableState& state, const CheckedBet& bet) { putDown(state, bet, {}); }

}  // namespace rollwell
