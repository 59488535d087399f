/*
 * Sets the human's lay bets from the lay panel. The slider's win is chosen, then
 * setWinAmountUncounted checks it and stores it per number index. setLayStakeUncounted derives the
 * commission due and the stake from that stored win. The panel's oddsRow, set when the panel
 * opens, names the number that setWinAmount lays.
 */
#include "bets/lay_bets.h"

#include <optional>

#include "bets/amount_rules.h"
#include "bets/amount_text.h"
#include "bets/bet_chips.h"
#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "engine/sound_effects.h"
#include "engine/bet_catalogue.h"
#include "engine/settlement.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

bool isLayWin(std::int64_t win) {
    return win >= smallestLayWin && win <= largestLayWin;
}

// setLayStake without counting the money on the table.
void setLayStakeUncounted(TableState& state, int seat, int s) {
    // A slot from slot::lay on maps to number index r; any slot that gives no number index changes
    // nothing.
    const int r = s - slot::lay;
    if (!isNumberIndex(r)) return;
    HumanCells& cells = state.cells;
    // The win as the lay panel set it.
    const Money win = state.humanLayWin[r];
    // A new win makes a new commission, even over one already paid; only
    // the human lays, from the lay panel.
    const Money due = commissionDue(factsOf(*kindInSlot(s)), Money{}, win, state.rules, true);
    state.humanLayCommissionDue[r] = due;
    cells.layCommissionDue[r].setAmount(due);
    // The stake is what pays the stored win at that number's payoff, so the bet cell holds the
    // stake while the win cell holds the win.
    const Money stake = factsOf(catalogue::kindAt(BetKind::lay4, r)).payoff.stakeFor(win);
    cells.layBetAmount[r].setAmount(stake);
    state.seat(seat).bets[s] = stake;
}

}  // namespace

void openLayPanel(TableState& state, BetPanelState& panel, int i, bool playClick) {
    if (!isNumberIndex(i)) return;
    if (playClick) playSound(state, SoundEffect::min);
    panel.winAmount.setAmount(Money::dollars(panel.layWinChoice));
    panel.oddsRow = i;
}

Refusal chooseLayWin(BetPanelState& panel, int win) {
    if (!isLayWin(win)) return Refusal::winOutOfRange;
    panel.layWinChoice = win;
    panel.winAmount.setAmount(Money::dollars(win));
    return Refusal::none;
}

Refusal setWinAmount(TableState& state, BetPanelState& panel) {
    const Refusal refusal = setWinAmountUncounted(state, panel);
    if (refusal == Refusal::none) showMoneyOnTable(state, state.humanSeat);
    return refusal;
}

Refusal setWinAmountUncounted(TableState& state, BetPanelState& panel) {
    const std::optional<std::int64_t> win = amountOfCell(panel.winAmount);
    // A win such as $15 or $250 lies outside 20 to 200 and is refused before anything is changed.
    if (!win) return Refusal::unreadableAmount;
    if (!isLayWin(*win)) return Refusal::winOutOfRange;
    const int i = panel.oddsRow;
    if (!isNumberIndex(i)) return Refusal::noSuchBet;
    const int s = slot::lay + i;
    const int seat = state.humanSeat;
    playSound(state, SoundEffect::select);
    // The win is stored before setLayStakeUncounted runs, because the stake and commission are
    // computed from humanLayWin.
    state.cells.layWin[i] = panel.winAmount;
    state.humanLayWin[i] = Money::dollars(*win);
    setLayStakeUncounted(state, seat, s);
    state.layout.showChip(seat, numberRowPlace(seat, i, 20, -20), ChipKind::layMarker, s);
    return Refusal::none;
}

void setLayStake(TableState& state, int seat, int s) {
    setLayStakeUncounted(state, seat, s);
    showMoneyOnTable(state, seat);
}

}  // namespace rollwell
