/*
 * Sizes and places the human's odds behind a line bet on a point number, and oddsRefusal guards
 * opening a row and placing alike. showLayOddsRows stores in freeOddsOnNoWin the win each
 * wrong-way row may have. openLayOddsRow turns that win into a stake, and oddsRefusal refuses
 * wrong-way odds where no win is stored. Placing writes the amount into the seat's bet slot and
 * cells and shows one chip; only clickOddsAmount then recounts the money on the table.
 */
#include "bets/odds_sizing.h"

#include <algorithm>
#include <optional>
#include <string>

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

// Spot index handed to chipPlace for the don't pass line; odds on the point are drawn just above
// it.
constexpr int dontPassPlace = 3;

// Odds go behind a line bet on the number, and only while a point is on;
// lay odds also need the win the lay odds rows set for the number.
Refusal oddsRefusal(const TableState& state, int i, bool rightWay) {
    // The index is checked first because the later steps use it to index travelled and
    // freeOddsOnNoWin.
    if (!isNumberIndex(i)) return Refusal::noSuchBet;
    if (state.comeOut) return Refusal::comeOutRoll;
    const int line = rightWay ? travelledPass(i) : travelledDont(i);
    if (state.human().travelled[line] <= Money{}) return Refusal::noLineBet;
    // A don't bet alone is not enough for lay odds: the row must also have a win stored, which
    // showLayOddsRows does when it lists the row.
    if (!rightWay && state.freeOddsOnNoWin[i] <= Money{}) return Refusal::noLineBet;
    return Refusal::none;
}

}  // namespace

void showLayOddsRows(TableState& state, BetPanelState& panel) {
    const int seat = state.humanSeat;
    HumanCells& cells = state.cells;
    for (int i = 0; i < 6; ++i) {
        const Money dont = state.seat(seat).travelled[travelledDont(i)];
        if (dont <= Money{}) continue;
        panel.noDontBetNote = false;
        cells.dontPassCome[i].setTightAmount(dont);
        // Odds already behind the number keep the win they were staked for,
        // whatever the game odds are now.
        if (state.seat(seat).bets[slot::freeOddsOnNo + i] > Money{}) continue;
        // The win is the don't bet times the game odds' lay factor, raised with oddsMultiples[i],
        // the number's own multiple.
        const Money win = raiseToMultiple(dont * layOddsWinTimes(panel.oddsMultiple), oddsMultiples[i]);
        state.freeOddsOnNoWin[i] = win;
        cells.freeLayOddsWin[i].setAmount(win);
    }
}

Refusal openRightOddsRow(TableState& state, BetPanelState& panel, int i) {
    const Refusal refusal = oddsRefusal(state, i, true);
    if (refusal != Refusal::none) return refusal;
    playSound(state, SoundEffect::min);
    panel.openRow = i;
    // oddsRow is set before sizeRightOdds, which reads the row from it.
    panel.oddsRow = i;
    sizeRightOdds(state, panel);
    return Refusal::none;
}

Refusal openLayOddsRow(TableState& state, BetPanelState& panel, int i) {
    const Refusal refusal = oddsRefusal(state, i, false);
    if (refusal != Refusal::none) return refusal;
    playSound(state, SoundEffect::min);
    panel.openRow = i;
    panel.oddsRow = i;
    const Money win = Money::dollars(state.freeOddsOnNoWin[i].wholeDollars());
    const Money stake = factsOf(catalogue::kindAt(BetKind::layOdds4, i)).payoff.stakeFor(win);
    // With the layOddsStakeRaised rule the stake is raised to the number's multiple; otherwise the
    // catalogue's stake is shown as it is.
    panel.oddsAmount.setAmount(state.rules.layOddsStakeRaised ? raiseToMultiple(stake, oddsMultiples[i]) : stake);
    return Refusal::none;
}

void sizeRightOdds(TableState& state, BetPanelState& panel) {
    const int i = panel.oddsRow;
    if (!isNumberIndex(i)) return;
    const Money line = state.human().travelled[travelledPass(i)];
    // With no valid row or no pass or come bet, the shown amount is left as it was.
    if (line <= Money{}) return;
    const Money base = Money::dollars(line.wholeDollars()) * oddsTimes(panel.oddsMultiple, i);
    const Money odds = raiseToMultiple(base, oddsMultiples[i]);
    panel.oddsAmount.setAmount(odds);
    if (odds != base) playSound(state, SoundEffect::chosen);
}

Refusal clickOddsAmount(TableState& state, BetPanelState& panel) {
    const Refusal refusal = placeOddsUncounted(state, panel);
    if (refusal == Refusal::none) showMoneyOnTable(state, state.humanSeat);
    return refusal;
}

Refusal placeOddsUncounted(TableState& state, BetPanelState& panel) {
    const int i = panel.oddsRow;
    // The rules are checked again at click time, and the way comes from panel.rightWay rather than
    // from which row was opened.
    const Refusal refusal = oddsRefusal(state, i, panel.rightWay);
    if (refusal != Refusal::none) return refusal;
    // The stake is read back from the cell's text, so it is whatever the cell shows; unreadable
    // text refuses with nothing changed.
    const std::optional<std::int64_t> dollars = amountOfCell(panel.oddsAmount);
    if (!dollars) return Refusal::unreadableAmount;

    const int seat = state.humanSeat;
    const bool onThePoint = boxNumbers[i] == state.point;
    Point place;
    if (panel.rightWay) {
        playSound(state, SoundEffect::select);
        state.cells.rFreeOddsBet[i] = panel.oddsAmount;
        state.seat(seat).bets[slot::rightOdds + i] = Money::dollars(*dollars);
        place = onThePoint ? besidePassLine(seat) : numberRowPlace(seat, i, 20, -2);
    } else {
        state.cells.freeLayOddsBet[i] = panel.oddsAmount;
        // A stake here also makes showLayOddsRows keep this row's win on later calls.
        state.seat(seat).bets[slot::freeOddsOnNo + i] = Money::dollars(*dollars);
        const Point dontPass = chipPlace(seat, dontPassPlace);
        place = onThePoint ? Point{dontPass.x, dontPass.y - 2} : numberRowPlace(seat, i, 20, -18);
    }
    // Both odds show the odds chip of the number's right odds.
    state.layout.showChip(seat, place, ChipKind::oddsChip, slot::rightOdds + i);
    return Refusal::none;
}

}  // namespace rollwell
