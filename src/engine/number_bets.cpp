#include "engine/number_bets.h"

#include "engine/bet_catalogue.h"
#include "engine/number_labels.h"
#include "engine/payoffs.h"
#include "engine/bookings.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// Place and buy bets win their payoff on their number and come down unless
// the table leaves them up. The labels are looked up only for a bet that wins.
void payNumberBet(TableState& state, int seat, int s, const Ratio& odds, std::string_view label, Cell& amountCell,
                  bool staysUp) {
    Money& stake = state.seat(seat).bets[s];
    bookQuotientWin(state, seat, s, label, odds.of(stake), stake);
    if (staysUp) return;
    stake = Money{};
    state.layout.removeChip(seat, s);
    if (seat == state.humanSeat) amountCell.clear();
}

// The number rolled, when the seat has a bet of the group on it.
int numberWithBet(TableState& state, int seat, int firstSlot) {
    const int i = numberIndexOf(state.total());
    if (i < 0 || state.seat(seat).bets[firstSlot + i] <= Money{}) return -1;
    return i;
}

// A number group's bets all work alike on the come-out.
bool groupWorks(const TableState& state, BetKind first) {
    return factsOf(first).worksOn(state.rules, state.rollsSinceLastPoint == 1, state.betsWorkOnComeOut);
}

}  // namespace

void settlePlaceBets(TableState& state, int seat) {
    if (state.placeBetsOff || !groupWorks(state, BetKind::place4)) return;
    const int i = numberWithBet(state, seat, slot::place);
    if (i < 0) return;
    payNumberBet(state, seat, slot::place + i, placeOdds[i], numberLabels.placeWin[i], state.cells.placeBetAmount[i],
                 state.rules.placeBetsStayUpAfterWin);
}

void settleBuyBets(TableState& state, int seat) {
    if (state.buyBetsOff || !groupWorks(state, BetKind::buy4)) return;
    const int i = numberWithBet(state, seat, slot::buy);
    if (i < 0) return;
    payNumberBet(state, seat, slot::buy + i, trueOdds[i], numberLabels.buy[i], state.cells.buyBetAmount[i],
                 state.rules.buyBetsStayUpAfterWin);
}

void settleLayBets(TableState& state, int seat) {
    // Off on the come-out unless the player's switch has them work.
    if (!groupWorks(state, BetKind::lay4) && !state.noBetsWorkOnComeOut) return;
    HumanCells& c = state.cells;
    const int s = state.total();
    if (s == 7) {
        if (seat != state.humanSeat) return; // only the human lays, from the human's win cells
        for (int i = 0; i < 6; ++i) {
            if (state.humanLayWin[i] > Money{}) {
                const Money win = state.humanLayWin[i];
                // The line shows the stake in whole dollars.
                bookingNow(state, seat).won += win;
                if (state.keepsResultLines)
                    writeWinLine(state.winLines.write(slot::lay + i, seat), numberLabels.layWin[i], win,
                                 Money::dollars(state.seat(seat).bets[slot::lay + i].wholeDollars()));
                recordDecision(state, seat, slot::lay + i, state.seat(seat).bets[slot::lay + i], win, Money{});
                state.seat(seat).bets[slot::lay + i] = Money{};
                // The bet is gone, so is its marker (a come-out 7 is no seven-out that clears the layout).
                state.layout.removeChip(seat, slot::lay + i);
            }
            state.humanLayWin[i] = Money{};
            c.layWin[i].clear();
            c.layBetAmount[i].clear();
        }
        return;
    }
    const int i = numberIndexOf(s);
    if (i < 0) return;
    Money& stake = state.seat(seat).bets[slot::lay + i];
    if (stake <= Money{}) return;
    if (seat == state.humanSeat) {
        state.humanLayWin[i] = Money{};
        c.layBetAmount[i].clear();
        c.layWin[i].clear();
    }
    bookLoss(state, seat, slot::lay + i, numberLabels.layLoss[i], stake);
    stake = Money{};
    state.layout.removeChip(seat, slot::lay + i);
}

}  // namespace rollwell
