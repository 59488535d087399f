/*
 * Settles one seat's line bets and their odds against the roll total: the come box, the don't bar,
 * come and don't come bets travelled to a number, right odds, and free odds on "No". A decided bet
 * is booked through the bookings helpers and, unless pushed, zeroed; several settlers also take
 * its chip off the layout and clear the human seat's panel cells. Come-out handling depends on
 * what the bet catalogue reports for the rules. Outside the come-out, settleRightOdds makes the
 * point before paying odds.
 */
#include "engine/line_bets.h"

#include "engine/bet_catalogue.h"
#include "engine/number_labels.h"
#include "engine/payoffs.h"
#include "engine/bookings.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

constexpr std::array<Ratio, 6> oddsPays = payoffsFrom(BetKind::odds4);

// Only a count of exactly 1 is a come-out here, while settleComeBox and the labels go by
// state.comeOut.
bool isComeOutRoll(const TableState& state) { return state.rollsSinceLastPoint == 1; }

void blankRightOddsRow(TableState& state, int seat, int i) {
    if (seat != state.humanSeat) return;
    state.cells.passCome[i].clear();
    state.cells.rFreeOddsBet[i].clear();
}

// Odds off on the come-out whose line bet the come-out decided go back to
// the player, where the table gives them back.
void returnOffOdds(TableState& state, int seat, int i) {
    Money& odds = state.seat(seat).bets[slot::rightOdds + i];
    if (odds <= Money{} || !state.rules.offOddsReturnWithLineBet) return;
    bookPush(state, seat, slot::rightOdds + i, numberLabels.oddsReturned[i], odds);
    odds = Money{};
    state.layout.removeChip(seat, slot::rightOdds + i);
    if (seat == state.humanSeat) state.cells.rFreeOddsBet[i].clear();
}

// A come-out 7 where it takes the come bets on the numbers, and their odds
// where those work on the come-out (else they go back where the table says so).
void loseComeBetsOnNumbers(TableState& state, int seat) {
    const bool human = seat == state.humanSeat;
    for (int i = 0; i < 6; ++i) {
        Money& stake = state.seat(seat).travelled[travelledPass(i)];
        if (stake > Money{}) {
            bookLoss(state, seat, line::betOn(i), numberLabels.betOn[i], stake);
            stake = Money{};
            state.layout.removeChip(seat, slot::rightOdds + i);
            if (human) state.cells.passCome[i].clear();
        }
        Money& odds = state.seat(seat).bets[slot::rightOdds + i];
        if (odds <= Money{}) continue;
        // The true argument asks whether odds work on the come-out; if so they lose with the come
        // bet, otherwise they are handed back.
        if (factsOf(BetKind::odds4).worksOn(state.rules, true)) {
            bookLoss(state, seat, slot::rightOdds + i, numberLabels.rightOdds[i], odds);
            odds = Money{};
            if (human) state.cells.rFreeOddsBet[i].clear();
        } else {
            returnOffOdds(state, seat, i);
        }
    }
}

}  // namespace

void settleComeBox(TableState& state, int seat) {
    Money& stake = state.seat(seat).bets[slot::comeBox];
    if (stake <= Money{}) return;
    const int s = state.total();
    const bool wins = s == 7 || s == 11;
    const bool loses = s == 2 || s == 3 || s == 12;
    // Box numbers decide nothing here: a total of 8 returns with the stake untouched.
    if (!wins && !loses) return;
    if (wins) {
        bookWin(state, seat, line::comeBox, state.comeOut ? "Pass Line - $" : "Come Line - $", stake, stake);
    } else {
        bookLoss(state, seat, line::comeBox, state.comeOut ? "Pass Line - $" : "Come Line - ", stake);
    }
    if (seat == state.humanSeat) state.cells.passComeBetAmount.clear();
    stake = Money{};
    // On the come-out the chip sits on the pass line, so that slot is cleared instead of the come
    // box.
    state.layout.removeChip(seat, state.comeOut ? slot::passLine : slot::comeBox);
}

void settleDontBar(TableState& state, int seat) {
    const int barSlot = isComeOutRoll(state) ? slot::dontPass : slot::dontCome;
    Money& stake = state.seat(seat).bets[barSlot];
    if (stake <= Money{}) return;
    const int s = state.total();
    // Win, push and lose totals come from the rules and are tried in that order, so a total in two
    // sets takes the first.
    if (holds(state.rules.dontBarWinsOn, s)) {
        bookWin(state, seat, barSlot, state.comeOut ? "Don't Pass Line - $" : "Don't Come - $", stake, stake);
    } else if (holds(state.rules.dontBarPushesOn, s)) {
        bookPush(state, seat, barSlot, state.comeOut ? "Don't Pass Push, stands - $" : "Don't Come Push, stands - $",
                 stake);
        return;
    } else if (holds(state.rules.dontBarLosesOn, s)) {
        bookLoss(state, seat, barSlot, "Don't Pass \\ Come - $", stake);
    } else {
        return; // standing in the bar (barred), or a box number makes it travel
    }
    if (seat == state.humanSeat) state.cells.dontPassComeAmount.clear();
    stake = Money{};
    state.layout.removeChip(seat, barSlot);
}

void settleNumberLineBets(TableState& state, int seat) {
    // Under this rule a come-out 7 settles all six numbers at once, and nothing is paid for the
    // rolled total.
    if (state.total() == 7 && isComeOutRoll(state) && state.rules.comeBetsOnNumbersLoseOnComeOutSeven) {
        loseComeBetsOnNumbers(state, seat);
        return;
    }
    const int i = numberIndexOf(state.total());
    if (i < 0) return;
    Money& stake = state.seat(seat).travelled[travelledPass(i)];
    if (stake <= Money{}) return;
    bookWin(state, seat, line::betOn(i), numberLabels.betOn[i], stake, stake);
    stake = Money{};
    // Odds that were off on this come-out outlive their winning come bet, so they are returned
    // now; on later rolls settleRightOdds may pay them instead.
    if (isComeOutRoll(state) && !factsOf(BetKind::odds4).worksOn(state.rules, true)) returnOffOdds(state, seat, i);
    blankRightOddsRow(state, seat, i);
}

void settleDontNumberBets(TableState& state, int seat) {
    const int s = state.total();
    // A 7 wins every travelled don't bet at even money and takes the free-odds-on-No chips off all
    // six numbers, staked or not.
    if (s == 7) {
        for (int i = 0; i < 6; ++i) {
            Money& stake = state.seat(seat).travelled[travelledDont(i)];
            if (stake > Money{}) {
                bookWin(state, seat, line::dontOn(i), numberLabels.noWin[i], stake, stake);
                stake = Money{};
            }
            state.layout.removeChip(seat, slot::freeOddsOnNo + i);
        }
        return;
    }
    const int i = numberIndexOf(s);
    if (i >= 0) {
        Money& stake = state.seat(seat).travelled[travelledDont(i)];
        if (stake > Money{}) {
            bookLoss(state, seat, line::dontOn(i), numberLabels.dontOn[i], stake);
            stake = Money{};
            // A don't come bet that just moved here shows its chip on this place.
            if (state.seat(seat).dontComePlaced <= Money{})
                state.layout.removeChip(seat, slot::freeOddsOnNo + i);
        }
    }
    // The don't come marker lasts one settlement; it is reset on every roll but 7, whose branch
    // returns first.
    state.seat(seat).dontComePlaced = Money{};
}

void makePoint(TableState& state) {
    // Only a later roll repeating the point makes it; the puck goes off and the next roll is a
    // come-out.
    if (state.total() != state.point || state.rollsSinceLastPoint <= 1) return;
    state.layout.puck.on = false;
    state.layout.puck.numberIndex = -1;
    state.comeOut = true;
    state.cells.statsInfo[1].clear();
}

void settleRightOdds(TableState& state, int seat) {
    if (isComeOutRoll(state)) {
        if (!factsOf(BetKind::odds4).worksOn(state.rules, true)) return;
    } else {
        makePoint(state);
    }
    if (state.oddsOffThisRoll) return;
    const int i = numberIndexOf(state.total());
    if (i < 0) return;
    Money& stake = state.seat(seat).bets[slot::rightOdds + i];
    if (stake <= Money{}) return;
    // The odds ratio of the stake is written exact and booked rounded to a ten-thousandth; odds
    // that are off for this roll were skipped above.
    bookQuotientWin(state, seat, slot::rightOdds + i, numberLabels.rightOdds[i], oddsPays[i].of(stake), stake);
    stake = Money{};
    state.layout.removeChip(seat, slot::rightOdds + i);
    blankRightOddsRow(state, seat, i);
}

void settleFreeOddsOnNo(TableState& state, int seat) {
    // Free odds on No follow the layOdds4 rules, with every count up to 1 treated as the come-out.
    if (!factsOf(BetKind::layOdds4).worksOn(state.rules, state.rollsSinceLastPoint <= 1)) return;
    const int s = state.total();
    HumanCells& c = state.cells;
    if (s == 7) {
        for (int i = 0; i < 6; ++i) {
            Money& stake = state.seat(seat).bets[slot::freeOddsOnNo + i];
            if (stake <= Money{}) continue;
            const Money win = state.freeOddsOnNoWin[i];
            // The win comes from freeOddsOnNoWin, a row filled elsewhere; with none stored, the
            // decision is still recorded with nothing won or lost.
            if (win > Money{})
                bookWin(state, seat, line::layOdds(i), numberLabels.freeOddsOnNo[i], win, stake);
            else
                recordDecision(state, seat, line::layOdds(i), stake, win, Money{});
            if (seat == state.humanSeat) {
                c.freeLayOddsBet[i].clear();
                c.dontPassCome[i].clear();
                c.freeLayOddsWin[i].clear();
                // freeOddsOnNoWin is one row for all seats and is reset only while settling the
                // human seat.
                state.freeOddsOnNoWin[i] = Money{};
            }
            stake = Money{};
        }
        return;
    }
    const int i = numberIndexOf(s);
    if (i < 0) return;
    Money& stake = state.seat(seat).bets[slot::freeOddsOnNo + i];
    if (stake <= Money{}) return;
    bookLoss(state, seat, line::layOdds(i), numberLabels.freeOddsOnNo[i], stake);
    if (seat == state.humanSeat) {
        c.freeLayOddsBet[i].clear();
        c.dontPassCome[i].clear();
    }
    stake = Money{};
}

}  // namespace rollwell
