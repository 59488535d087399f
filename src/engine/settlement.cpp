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

void announceCommission(TableState& state, int seat, int slot, Money amount) {
    if (amount > Money{}) state.listeners.commissionCharged(seat, slot, amount);
}

bool wonThisRoll(const TableState& state, int seat, int slot) {
    for (const Decision& d : state.decisions.of(seat))
        if (d.line == slot && d.won > Money{}) return true;
    return false;
}

// A commission due is charged on the first roll its bet works, or where the
// table takes it from wins only, on the roll the bet wins.
bool chargedThisRoll(const TableState& state, int seat, int slot) {
    return state.rules.commissionTime == CommissionTime::firstRollWorking || wonThisRoll(state, seat, slot);
}

bool buyBetsWork(const TableState& state) {
    return factsOf(BetKind::buy4).worksOn(state.rules, state.rollsSinceLastPoint == 1, state.betsWorkOnComeOut);
}

// Charges each of the human's commissions due and drops the commission of a
// bet that is gone. A commission charged once is shown "Paid"; one charged
// on every win stays due while its bet stands. Returns the total charged.
Money chargeCommissions(TableState& state, int firstSlot, std::array<Money, 6>& dues, HumanCells::Row& cells) {
    const int seat = state.humanSeat;
    const std::array<Money, slotCount>& bets = state.human().bets;
    Money total;
    for (int i = 0; i < 6; ++i) {
        Money& due = dues[i];
        if (due > Money{} && chargedThisRoll(state, seat, firstSlot + i)) {
            total += due;
            announceCommission(state, seat, firstSlot + i, due);
            if (state.rules.commissionTime == CommissionTime::firstRollWorking) {
                due = Money{};
                cells[i].setPaid();
            }
        }
        if (bets[firstSlot + i].isZero()) {
            due = Money{};
            cells[i].clear();
        }
    }
    return total;
}

// A computer seat's buy commissions, kept per number until charged (or, where
// charged on every win, while the bet stands); one whose bet is gone is dropped.
void chargeComputerCommissions(TableState& state, int seat) {
    SeatRecord& own = state.seat(seat);
    for (int i = 0; i < 6; ++i) {
        Money& due = own.computerBuyCommission[i];
        if (due.isZero()) continue;
        if (chargedThisRoll(state, seat, slot::buy + i)) {
            own.buyCommission += due;
            announceCommission(state, seat, slot::buy + i, due);
            if (state.rules.commissionTime == CommissionTime::firstRollWorking) due = Money{};
        }
        if (own.bets[slot::buy + i].isZero()) due = Money{};
    }
}

void travelLineBets(TableState& state, int seat) {
    const int n = numberIndexOf(state.total());
    if (n < 0) return;
    SeatRecord& own = state.seat(seat);
    Money& come = own.bets[slot::comeBox];
    if (come > Money{}) {
        own.travelled[travelledPass(n)] = come;
        if (seat == state.humanSeat) {
            state.cells.passCome[n].setAmount(come);
            state.cells.passComeBetAmount.clear();
        }
        come = Money{};
    }
    for (int bar : {slot::dontPass, slot::dontCome}) {
        Money& dont = own.bets[bar];
        if (dont > Money{}) {
            own.travelled[travelledDont(n)] = dont;
            dont = Money{};
        }
    }
}

// The human's result of a dollar or more either way is told in a sentence.
void noteSentence(TableState& state) {
    const Money result = state.human().rollResult;
    const Money one = Money::dollars(1);
    if (result < one && result > -one) return;
    state.sentenceResult = result;
}

// What a seat has on the table: every bet slot and its line bets on the numbers.
Money stakesOf(const SeatRecord& seat) {
    // Four sums side by side, so that each addition need not wait for the last.
    static_assert(betSlotLimit % 4 == 0);
    Money a, b, c, d;
    for (int s = 0; s < betSlotLimit; s += 4) {
        a += seat.bets[s];
        b += seat.bets[s + 1];
        c += seat.bets[s + 2];
        d += seat.bets[s + 3];
    }
    Money sum = a + b + c + d;
    for (int t = 1; t < travelledCount; ++t) {
        if (seat.travelled[t] > Money{}) sum += seat.travelled[t];
    }
    return sum;
}

}  // namespace

void settleSeat(TableState& state, int seat) {
    SeatRecord& own = state.seat(seat);
    const bool human = seat == state.humanSeat;

    settleComeBox(state, seat);
    settleDontBar(state, seat);
    settleNumberLineBets(state, seat);
    settleDontNumberBets(state, seat);
    settleRightOdds(state, seat);
    settleFreeOddsOnNo(state, seat);
    settlePlaceBets(state, seat);
    settleBuyBets(state, seat);
    settleLayBets(state, seat);
    settleBigSixEight(state, seat);
    settleField(state, seat);
    settlePropositions(state, seat);

    own.rollResult = Money{};
    own.wonThisRoll = Money{};
    own.lostThisRoll = Money{};

    HumanCells& cells = state.cells;
    if (human) {
        if (!state.buyBetsOff && buyBetsWork(state))
            own.buyCommission +=
                chargeCommissions(state, slot::buy, state.humanBuyCommissionDue, cells.buyCommissionDue);
    } else {
        // Most rolls a computer pays no commission: the six are summed first.
        Money due;
        for (const Money& d : own.computerBuyCommission) due += d;
        if (!due.isZero() && buyBetsWork(state)) chargeComputerCommissions(state, seat);
    }
    if (state.keepsResultLines && own.buyCommission > Money{})
        writeTotalLine(state.lossLines.write(48, seat), "Buy Commissions --- $", own.buyCommission);

    Money layTotal;
    if (human &&
        (state.noBetsWorkOnComeOut || factsOf(BetKind::lay4).worksOn(state.rules, state.rollsSinceLastPoint == 1))) {
        layTotal = chargeCommissions(state, slot::lay, state.humanLayCommissionDue, cells.layCommissionDue);
        if (state.keepsResultLines && layTotal > Money{})
            writeTotalLine(state.lossLines.write(49, seat), "Lay (No bet) Commissions --- $", layTotal);
    }

    own.commissionThisRoll = layTotal + own.buyCommission;
    if (own.commissionThisRoll > Money{}) state.layout.showLossMarkers(seat, 1);

    // The rows 1 to the shooter's last are swept into this roll's totals.
    // Only rows booked into since the last sweep can hold money.
    const Money bigLoss = Money::dollars(5 * static_cast<std::int64_t>(state.betUnit));
    const int lastRow = rollRow(state.rollsThisPlayer);
    if (lastRow >= 1) {
        own.lostThisRoll += own.commissionThisRoll;
        own.commissionThisRoll = Money{};
    }
    SeatRecord::BookedRows& booked = own.booked;
    for (int j = std::max(1, booked.first); j <= std::min(lastRow, booked.last); ++j) {
        RowBooking& row = own.rows[j];
        own.wonThisRoll += row.won;
        own.lostThisRoll += row.lost;
        if (row.lost > bigLoss) own.bigLosses += 1;
        row = RowBooking{};
    }
    // Rows past the shooter's last stay booked until a sweep reaches them.
    if (booked.last > lastRow)
        booked.first = std::max(booked.first, lastRow + 1);
    else
        booked = {};

    const Money won = own.wonThisRoll;
    const Money lost = own.lostThisRoll;
    if (won > Money{} && lost < won) state.layout.showWinMarkers(seat);
    if (lost > Money{} && won < lost) state.layout.showLossMarkers(seat, own.bigLosses > 0 ? 2 : 1);

    own.overallResult += won - lost;
    own.rollResult = own.overallResult - own.previousOverall;
    state.listeners.seatSettled(seat);
    state.decisions.clear(seat);
    own.previousOverall = own.overallResult;

    if (human) noteSentence(state);

    travelLineBets(state, seat);
    // Nothing after this changes the seat's bets this roll, so its money on
    // the table is counted now; the seat on show shows it.
    if (state.countsComputersMoney || human || seat == state.displaySeat) own.moneyOnTable = stakesOf(own);
    showCountedMoneyOnTable(state, seat);

    state.oddsOffThisRoll = false;
    state.statusLines[1] = statusText::oddsOn;
}

void sevenOutSweep(TableState& state) {
    const NumberLabels& labels = numberLabels;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!state.seatInPlay(seat)) continue;
        SeatRecord& own = state.seat(seat);
        auto sweep = [&](Money& stake, int line, std::string_view label) {
            if (stake > Money{}) bookLoss(state, seat, line, label, stake);
            stake = Money{};
        };
        const bool human = seat == state.humanSeat;
        HumanCells& c = state.cells;
        for (int i = 0; i < 6; ++i) {
            if (human) c.placeBetAmount[i].clear();
            sweep(own.bets[slot::place + i], slot::place + i, labels.placeLoss[i]);

            if (human) {
                c.rFreeOddsBet[i].clear();
                c.passCome[i].clear();
            }
            sweep(own.bets[slot::rightOdds + i], slot::rightOdds + i, labels.rightOdds[i]);
            sweep(own.travelled[travelledPass(i)], line::betOn(i), labels.betOn[i]);

            // The commission cell is emptied first, so an unpaid commission is never charged.
            if (human) {
                c.buyBetAmount[i].clear();
                c.buyCommissionDue[i].clear();
                state.humanBuyCommissionDue[i] = Money{};
            }
            sweep(own.bets[slot::buy + i], slot::buy + i, labels.buy[i]);
        }
        own.moneyOnTable = Money{};
    }
    state.layout.hideAllChips();
}

void showMoneyOnTable(TableState& state, int seat) {
    SeatRecord& own = state.seat(seat);
    own.moneyOnTable = stakesOf(own);
    showCountedMoneyOnTable(state, seat);
}

void showCountedMoneyOnTable(TableState& state, int seat) {
    if (seat != state.displaySeat) return;

    const Money sum = state.seat(seat).moneyOnTable;
    state.cells.statsInfo[3].setDollars(sum);
    state.cells.moneyOnTableCell.setTightAmount(sum);
    const SeatRecord& human = state.human();
    if (human.moneyOnTable > human.sessionBankroll && !state.bankrollWarned) {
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
