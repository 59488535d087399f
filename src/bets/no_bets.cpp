/*
 * Takes back one bet for each "No Bet" button, using the row the panel remembers: the amount
 * panel's openFamily and openRow, the odds panel's openRow, or the lay panel's oddsRow. Each one
 * zeroes the seat's slot, removes the chip and clears the cells. It then plays the close sound and
 * has the table's money shown again, whether or not a bet was there.
 */
#include "bets/no_bets.h"

#include <optional>
#include <string>

#include "bets/bet_chips.h"
#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "engine/sound_effects.h"
#include "engine/settlement.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

bool samePlace(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void noBetAmount(TableState& state, BetPanelState& panel) {
    // The chosen label is forgotten even when there is no bet to take back.
    panel.chosenAmount = 0;
    const Family f = panel.openFamily;
    const int row = panel.openRow;
    const int seat = state.humanSeat;
    const std::optional<int> s = familySlot(state, f, row);
    Cell* cell = amountCellOf(state.cells, f, row);
    // A family and row that name no slot or cell, or an empty slot, leave everything but the sound
    // and the money display unchanged.
    if (s && cell && state.seat(seat).bets[*s] > Money{}) {
        state.seat(seat).bets[*s] = Money{};
        state.layout.removeChip(seat, chipIdOf(state, *s));
        cell->clear();
        if (f == Family::buy) {
            state.cells.buyCommissionDue[row].clear();
            state.humanBuyCommissionDue[row] = Money{};
        }
        // The don't come bet taken back no longer stands on the next roll's number.
        if (f == Family::dontPassCome && !state.comeOut) state.seat(seat).dontComePlaced = Money{};
    }
    playSound(state, SoundEffect::close);
    showMoneyOnTable(state, state.humanSeat);
}

void noBetOdds(TableState& state, BetPanelState& panel) {
    const Family f = panel.openFamily;
    const int r = panel.openRow;
    const int seat = state.humanSeat;
    if ((f == Family::rightOdds || f == Family::freeOddsOnNo) && isNumberIndex(r)) {
        const bool right = f == Family::rightOdds;
        const int s = (right ? slot::rightOdds : slot::freeOddsOnNo) + r;
        if (state.seat(seat).bets[s] > Money{}) {
            (right ? state.cells.rFreeOddsBet : state.cells.freeLayOddsBet)[r].clear();
            state.seat(seat).bets[s] = Money{};
            // Right odds and free odds on No share the chip id slot::rightOdds + r.
            const int chip = slot::rightOdds + r;
            state.layout.removeChip(seat, chip);
            // Odds on a come bet covered the come bet's chip, which has the
            // same id; odds on the point stood beside the pass line instead.
            const Point stood = state.layout.lastRemovedChip();
            // The chip is shown again only for right odds that did not stand beside the pass line;
            // free odds on No bring nothing back.
            if (right && !samePlace(stood, besidePassLine(seat)))
                state.layout.showChip(seat, stood, ChipKind::seatChip, chip);
        }
    }
    playSound(state, SoundEffect::close);
    showMoneyOnTable(state, state.humanSeat);
}

void noBetLay(TableState& state, BetPanelState& panel) {
    const int r = panel.oddsRow;
    const int seat = state.humanSeat;
    if (isNumberIndex(r) && state.seat(seat).bets[slot::lay + r] > Money{}) {
        HumanCells& cells = state.cells;
        // A commission already paid stays shown as paid.
        if (!state.humanLayCommissionDue[r].isZero()) cells.layCommissionDue[r].clear();
        state.humanLayCommissionDue[r] = Money{};
        state.humanLayWin[r] = Money{};
        cells.layBetAmount[r].clear();
        cells.layWin[r].clear();
        state.seat(seat).bets[slot::lay + r] = Money{};
        state.layout.removeChip(seat, slot::lay + r);
    }
    showMoneyOnTable(state, state.humanSeat);
    playSound(state, SoundEffect::close);
}

}  // namespace rollwell
