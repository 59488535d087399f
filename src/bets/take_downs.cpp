#include "bets/take_downs.h"

#include <initializer_list>

#include "engine/sound_effects.h"
#include "engine/settlement.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

using CellRow = HumanCells::Row HumanCells::*;
using MoneyRow = std::array<Money, 6> TableState::*;

// Empties the human's cells, records and bets of a number group; `chipOf`
// names the chip of number index i that goes with the bet, or -1 for none.
template <class ChipOf>
void takeDown(TableState& state, int firstSlot, std::initializer_list<CellRow> cellRows,
              std::initializer_list<MoneyRow> records, ChipOf chipOf) {
    playSound(state, SoundEffect::min);
    const int seat = state.humanSeat;
    for (int i = 0; i < 6; ++i) {
        for (CellRow row : cellRows) (state.cells.*row)[i].clear();
        for (MoneyRow row : records) (state.*row)[i] = Money{};
        const int chip = chipOf(i);
        if (chip >= 0) state.layout.removeChip(seat, chip);
        state.seat(seat).bets[firstSlot + i] = Money{};
    }
    showMoneyOnTable(state, state.humanSeat);
}

}  // namespace

void takePlaceBetsDown(TableState& state) {
    takeDown(state, slot::place, {&HumanCells::placeBetAmount}, {}, [](int i) { return slot::place + i; });
}

void takeBuyBetsDown(TableState& state) {
    takeDown(state, slot::buy, {&HumanCells::buyBetAmount, &HumanCells::buyCommissionDue},
             {&TableState::humanBuyCommissionDue}, [](int i) { return slot::buy + i; });
}

void takeLayBetsDown(TableState& state) {
    takeDown(state, slot::lay, {&HumanCells::layBetAmount, &HumanCells::layWin, &HumanCells::layCommissionDue},
             {&TableState::humanLayWin, &TableState::humanLayCommissionDue}, [](int i) { return slot::lay + i; });
}

void takeDontBetsDown(TableState& state) {
    // The odds on "No" show the number's odds chip; chip 36 + i belongs to a
    // don't come bet, which stays up.
    const int seat = state.humanSeat;
    auto oddsChip = [&state, seat](int i) {
        return state.seat(seat).bets[slot::freeOddsOnNo + i] > Money{} ? slot::rightOdds + i : -1;
    };
    takeDown(state, slot::freeOddsOnNo,
             {&HumanCells::dontPassCome, &HumanCells::freeLayOddsBet, &HumanCells::freeLayOddsWin}, {}, oddsChip);
}

}  // namespace rollwell
