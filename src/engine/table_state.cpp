#include "engine/table_state.h"

#include "engine/bet_catalogue.h"
#include "engine/random_source.h"

namespace rollwell {

namespace {
// The seat's bets and results go; its bankrolls stay.
void startAgain(SeatRecord& seat) {
    // Any SeatRecord field not named here takes its default member initializer, so it is cleared
    // along with the bets.
    seat = SeatRecord{.bankroll = seat.bankroll, .sessionBankroll = seat.sessionBankroll};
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
    // A draw of 1..7 as seat numbers, 7 counting as the first seat again.
    const int number = random.pickRandom(7);
    return number == 7 ? 0 : seatOfNumber(number);
}

void initTableState(TableState& state, RandomSource& random) {
    for (SeatRecord& seat : state.seats) startAgain(seat);
    startAgain(state.unseatedHuman);
    state.winLines.clear();
    state.lossLines.clear();
    state.boxNumberAt.fill(0);
    state.freeOddsOnNoWin.fill({});
    state.humanBuyCommissionDue.fill({});
    state.humanLayCommissionDue.fill({});
    state.humanLayWin.fill({});
    state.keepHistory = false;
    state.shooterSeat = drawShooter(random);
}

void describePlaceBetsForNextRoll(TableState& state) {
    if (state.rollsSinceLastPoint == 0 && !factsOf(BetKind::place4).worksOn(state.rules, true, state.betsWorkOnComeOut))
        state.statusLines[0] = statusText::placeOffComeOut;
    else
        state.statusLines[0] = state.placeBetsOff ? statusText::placeOffShort : statusText::placeOn;
}

void startComeOut(TableState& state) {
    state.rollsSinceLastPoint = 0;
    state.sevenOut = false;
    state.comeOut = true;
    state.boxNumberAt.fill(0);
    for (SeatRecord& seat : state.seats) seat.dontComePlaced = Money{};
    state.humanLayCommissionDue.fill({});
    state.humanLayWin.fill({});
    HumanCells& c = state.cells;
    // Six passes, one per number index, matching the six-long arrays of the human's commissions
    // and wins.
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
}

}  // namespace rollwell
