#include "engine/table_state.h"

#include "engine/random_source.h"

namespace rollwell {

namespace {
template <class Table>
void fillDefault(Table& table) {
    for (auto& row : table) row.fill({});
}
}  // namespace

std::string statusLinesText(const TableState& state) {
    std::string text;
    for (std::string_view line : state.statusLines) {
        text += line;
        text += "\n\n";
    }
    return text;
}

int drawShooter(RandomSource& random) {
    int seat = random.pickRandom(7);
    return seat == 7 ? 1 : seat;
}

void initTableState(TableState& state, RandomSource& random) {
    fillDefault(state.betAmount);
    fillDefault(state.travelledBet);
    fillDefault(state.wonAt);
    fillDefault(state.lostAt);
    state.bookedRows.fill({});
    state.winLines.clear();
    state.lossLines.clear();
    state.boxNumberAt.fill(0);
    state.buyCommission.fill({});
    fillDefault(state.computerBuyCommission);
    state.commissionThisRoll.fill({});
    state.wonThisRoll.fill({});
    state.lostThisRoll.fill({});
    state.rollResult.fill({});
    state.overallResult.fill({});
    state.previousOverall.fill({});
    state.bigLosses.fill(0);
    state.moneyOnTable.fill({});
    state.freeOddsOnNoWin.fill({});
    state.dontComePlaced.fill({});
    state.humanBuyCommissionDue.fill({});
    state.humanLayCommissionDue.fill({});
    state.humanLayWin.fill({});
    state.keepHistory = false;
    state.shooterSeat = drawShooter(random);
}

void describePlaceBetsForNextRoll(TableState& state) {
    if (state.rollsSinceLastPoint == 0 && !state.rules.placeBetsWorkOnComeOut)
        state.statusLines[0] = statusText::placeOffComeOut;
    else
        state.statusLines[0] = state.placeBetsOff ? statusText::placeOffShort : statusText::placeOn;
}

void startComeOut(TableState& state) {
    state.rollsSinceLastPoint = 0;
    state.sevenOut = false;
    state.comeOut = true;
    state.boxNumberAt.fill(0);
    state.dontComePlaced.fill({});
    state.humanLayCommissionDue.fill({});
    state.humanLayWin.fill({});
    HumanCells& c = state.cells;
    for (int i = 0; i < 6; ++i) {
        c.rFreeOddsBet[i].clear();
        c.passCome[i].clear();
        c.dontPassCome[i].clear();
        c.layBetAmount[i].clear();
        c.layWin[i].clear();
        c.layCommissionDue[i].clear();
    }
}

void takeSeat(TableState& state, int seat) {
    state.humanSeat = seat;
    state.displaySeat = seat;
    state.currentSeat = seat;
}

}  // namespace rollwell
