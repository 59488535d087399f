#include "engine/settlement.h"

#include <algorithm>
#include <cstdlib>

#include "engine/bet_catalogue.h"
#include "engine/bookings.h"
#include "engine/line_bets.h"
#include "engine/number_bets.h"
#include "engine/number_labels.h"
#include "engine/one_roll_bets.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

void announceCommission(TableState& state, int slot, Money amount) {
    if (amount > Money{}) state.listeners.commissionCharged(state.currentSeat, slot, amount);
}

bool wonThisRoll(const TableState& state, int slot) {
    for (const Decision& d : state.decisions.of(state.currentSeat))
        if (d.line == slot && d.won > Money{}) return true;
    return false;
}

// A commission due is charged on the first roll its bet works, or where the
// table takes it from wins only, on the roll the bet wins.
bool chargedThisRoll(const TableState& state, int slot) {
    return state.rules.commissionTime == CommissionTime::firstRollWorking || wonThisRoll(state, slot);
}

bool buyBetsWork(const TableState& state) {
    return factsOf(BetKind::buy4).worksOn(state.rules, state.rollsSinceLastPoint == 1);
}

// Charges each of the human's commissions due, shows it "Paid", and drops
// the commission of a bet that is gone. Returns the total charged.
Money chargeCommissions(TableState& state, int firstSlot, std::array<Money, 6>& dues, HumanCells::Row& cells) {
    Money total;
    for (int i = 0; i < 6; ++i) {
        Money& due = dues[i];
        if (due > Money{} && chargedThisRoll(state, firstSlot + i)) {
            total += due;
            announceCommission(state, firstSlot + i, due);
            due = Money{};
            cells[i].setPaid();
        }
        if (state.bet(firstSlot + i).isZero()) {
            due = Money{};
            cells[i].clear();
        }
    }
    return total;
}

// A computer seat's buy commissions, kept per number until charged; one
// whose bet is gone uncharged is dropped.
void chargeComputerCommissions(TableState& state) {
    const int seat = state.currentSeat;
    for (int i = 0; i < 6; ++i) {
        Money& due = state.computerBuyCommission[i][seat];
        if (due.isZero()) continue;
        if (chargedThisRoll(state, slot::buy + i)) {
            state.buyCommission[seat] += due;
            announceCommission(state, slot::buy + i, due);
            due = Money{};
        } else if (state.bet(slot::buy + i).isZero()) {
            due = Money{};
        }
    }
}

void travelLineBets(TableState& state) {
    const int n = numberIndexOf(state.total());
    if (n < 0) return;
    Money& come = state.bet(slot::comeBox);
    if (come > Money{}) {
        state.travelled(travelledPass(n)) = come;
        if (state.isHuman()) {
            state.cells.passCome[n].setAmount(come);
            state.cells.passComeBetAmount.clear();
        }
        come = Money{};
    }
    for (int bar : {slot::dontPass, slot::dontCome}) {
        Money& dont = state.bet(bar);
        if (dont > Money{}) {
            state.travelled(travelledDont(n)) = dont;
            dont = Money{};
        }
    }
}

// The human's result of a dollar or more either way is told in a sentence.
void noteSentence(TableState& state) {
    const Money result = state.rollResult[state.currentSeat];
    const Money one = Money::dollars(1);
    if (result < one && result > -one) return;
    state.sentenceResult = result;
}

// What a seat has on the table: every bet slot and its line bets on the numbers.
Money stakesOf(const TableState& state, int seat) {
    // Four sums side by side, so that each addition need not wait for the last.
    static_assert(betSlotLimit % 4 == 0);
    Money a, b, c, d;
    for (int s = 0; s < betSlotLimit; s += 4) {
        a += state.betAmount[s][seat];
        b += state.betAmount[s + 1][seat];
        c += state.betAmount[s + 2][seat];
        d += state.betAmount[s + 3][seat];
    }
    Money sum = a + b + c + d;
    for (int t = 1; t < travelledCount; ++t) {
        if (state.travelledBet[t][seat] > Money{}) sum += state.travelledBet[t][seat];
    }
    return sum;
}

}  // namespace

void settleSeat(TableState& state) {
    const int seat = state.currentSeat;

    settleComeBox(state);
    settleDontBar(state);
    settleNumberLineBets(state);
    settleDontNumberBets(state);
    settleRightOdds(state);
    settleFreeOddsOnNo(state);
    settlePlaceBets(state);
    settleBuyBets(state);
    settleLayBets(state);
    settleBigSixEight(state);
    settleField(state);
    settlePropositions(state);

    state.rollResult[seat] = Money{};
    state.wonThisRoll[seat] = Money{};
    state.lostThisRoll[seat] = Money{};

    HumanCells& cells = state.cells;
    if (state.isHuman()) {
        if (!state.buyBetsOff && buyBetsWork(state))
            state.buyCommission[seat] +=
                chargeCommissions(state, slot::buy, state.humanBuyCommissionDue, cells.buyCommissionDue);
    } else {
        // Most rolls a computer pays no commission: the six are summed first.
        Money due;
        for (int i = 0; i < 6; ++i) due += state.computerBuyCommission[i][seat];
        if (!due.isZero() && buyBetsWork(state)) chargeComputerCommissions(state);
    }
    if (state.keepsResultLines && state.buyCommission[seat] > Money{})
        writeTotalLine(state.newLossLine(48), "Buy Commissions --- $", state.buyCommission[seat]);

    Money layTotal;
    if (state.isHuman() &&
        (state.noBetsWorkOnComeOut || factsOf(BetKind::lay4).worksOn(state.rules, state.rollsSinceLastPoint == 1))) {
        layTotal = chargeCommissions(state, slot::lay, state.humanLayCommissionDue, cells.layCommissionDue);
        if (state.keepsResultLines && layTotal > Money{})
            writeTotalLine(state.newLossLine(49), "Lay (No bet) Commissions --- $", layTotal);
    }

    state.commissionThisRoll[seat] = layTotal + state.buyCommission[seat];
    if (state.commissionThisRoll[seat] > Money{}) state.layout.showLossMarkers(seat, 1);

    // The rows 1 to the shooter's last are swept into this roll's totals.
    // Only rows booked into since the last sweep can hold money.
    const Money bigLoss = Money::dollars(5 * static_cast<std::int64_t>(state.betUnit));
    const int lastRow = rollRow(state.rollsThisPlayer);
    if (lastRow >= 1) {
        state.lostThisRoll[seat] += state.commissionThisRoll[seat];
        state.commissionThisRoll[seat] = Money{};
    }
    TableState::BookedRows& booked = state.bookedRows[seat];
    for (int j = std::max(1, booked.first); j <= std::min(lastRow, booked.last); ++j) {
        Money& won = state.wonAt[j][seat];
        Money& lost = state.lostAt[j][seat];
        state.wonThisRoll[seat] += won;
        state.lostThisRoll[seat] += lost;
        if (lost > bigLoss) state.bigLosses[seat] += 1;
        won = Money{};
        lost = Money{};
    }
    // Rows past the shooter's last stay booked until a sweep reaches them.
    if (booked.last > lastRow)
        booked.first = std::max(booked.first, lastRow + 1);
    else
        booked = {};

    const Money won = state.wonThisRoll[seat];
    const Money lost = state.lostThisRoll[seat];
    if (won > Money{} && lost < won) state.layout.showWinMarkers(seat);
    if (lost > Money{} && won < lost) state.layout.showLossMarkers(seat, state.bigLosses[seat] > 0 ? 2 : 1);

    state.overallResult[seat] += won - lost;
    state.rollResult[seat] = state.overallResult[seat] - state.previousOverall[seat];
    state.listeners.seatSettled(seat);
    state.decisions.clear(seat);
    state.previousOverall[seat] = state.overallResult[seat];

    if (state.isHuman()) noteSentence(state);

    travelLineBets(state);
    // Nothing after this changes the seat's bets this roll, so its money on
    // the table is counted now; the seat on show shows it.
    if (state.countsComputersMoney || seat == state.humanSeat || seat == state.displaySeat)
        state.moneyOnTable[seat] = stakesOf(state, seat);
    showCountedMoneyOnTable(state);

    state.oddsOffThisRoll = false;
    state.statusLines[1] = statusText::oddsOn;
}

void sevenOutSweep(TableState& state) {
    const NumberLabels& labels = numberLabels;
    auto sweep = [&](Money& stake, int line, std::string_view label) {
        if (stake > Money{}) bookLoss(state, line, label, stake);
        stake = Money{};
    };
    for (int seat = 1; seat <= seatCount; ++seat) {
        state.currentSeat = seat;
        const bool human = state.isHuman();
        HumanCells& c = state.cells;
        for (int i = 0; i < 6; ++i) {
            if (human) c.placeBetAmount[i].clear();
            sweep(state.bet(slot::place + i), slot::place + i, labels.placeLoss[i]);

            if (human) {
                c.rFreeOddsBet[i].clear();
                c.passCome[i].clear();
            }
            sweep(state.bet(slot::rightOdds + i), slot::rightOdds + i, labels.rightOdds[i]);
            sweep(state.travelled(travelledPass(i)), line::betOn(i), labels.betOn[i]);

            // The commission cell is emptied first, so an unpaid commission is never charged.
            if (human) {
                c.buyBetAmount[i].clear();
                c.buyCommissionDue[i].clear();
                state.humanBuyCommissionDue[i] = Money{};
            }
            sweep(state.bet(slot::buy + i), slot::buy + i, labels.buy[i]);
        }
    }
    state.currentSeat = state.humanSeat;
    state.layout.hideAllChips();
    state.moneyOnTable.fill(Money{});
}

void showMoneyOnTable(TableState& state) {
    const int seat = state.currentSeat;
    state.moneyOnTable[seat] = stakesOf(state, seat);
    showCountedMoneyOnTable(state);
}

void showCountedMoneyOnTable(TableState& state) {
    const int seat = state.currentSeat;
    if (seat != state.displaySeat) return;

    const Money sum = state.moneyOnTable[seat];
    state.cells.statsInfo[3].setDollars(sum);
    state.cells.moneyOnTableCell.setTightAmount(sum);
    const int human = state.humanSeat;
    if (state.moneyOnTable[human] > state.sessionBankroll[human] && !state.bankrollWarned) {
        state.bankrollWarned = true;
        state.listeners.bankrollWarning();
    }
}

std::string winnersText(const TableState& state, int seat) {
    return joinedLines(state.winLines, seat, "No winners this roll.");
}

std::string losersText(const TableState& state, int seat) {
    return joinedLines(state.lossLines, seat, "No losers this roll.");
}

}  // namespace rollwell
