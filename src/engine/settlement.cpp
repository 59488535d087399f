#include "engine/settlement.h"

#include <cstdlib>

#include "engine/line_bets.h"
#include "engine/number_bets.h"
#include "engine/number_labels.h"
#include "engine/one_roll_bets.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

constexpr const char* paid = "Paid";

// Charges each commission cell not yet paid, marks it "Paid", and empties the
// cells whose bet is gone. Returns the total charged.
Money chargeCommissions(HumanCells::Row& commissionCells, const HumanCells::Row& betCells) {
    Money total;
    for (std::size_t i = 0; i < commissionCells.size(); ++i) {
        std::string& cell = commissionCells[i];
        if (!cell.empty() && cell != paid) {
            total += Money::dollars(cellDollarValue(cell));
            cell = paid;
        }
        if (betCells[i].empty()) cell.clear();
    }
    return total;
}

void writeCommissionLine(std::string& line, const char* label, Money total) {
    line.assign(label);
    total.appendPlainText(line);
}

void travelLineBets(TableState& state) {
    const int n = numberIndexOf(state.total());
    if (n < 0) return;
    Money& come = state.bet(slot::comeBox);
    if (come > Money{}) {
        state.travelled(travelledPass(n)) = come;
        if (state.isHuman()) {
            state.cells.passCome[n] = cellText(come);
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

void writeSentence(TableState& state) {
    const Money result = state.rollResult[state.currentSeat];
    const Money one = Money::dollars(1);
    if (result < one && result > -one) return;
    const Money amount = result < Money{} ? -result : result;
    std::string& text = state.rollResultText;
    text.assign(result >= one ? "You won " : "You lost ");
    const std::size_t start = text.size();
    amount.appendPlainText(text);
    const bool single = text.compare(start, std::string::npos, "1") == 0;
    text.append(single ? " dollar" : " dollars");
    text.append(" on that roll.");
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
        if (!state.buyBetsOff) state.buyCommission[seat] += chargeCommissions(cells.buyCommissionDue, cells.buyBetAmount);
    } else {
        for (int i = 0; i < 6; ++i) state.buyCommission[seat] += state.computerBuyCommission[i][seat];
    }
    if (state.buyCommission[seat] > Money{})
        writeCommissionLine(state.lossLineOf(48), "Buy Commissions --- $", state.buyCommission[seat]);

    Money layTotal;
    if (state.isHuman() && (state.noBetsWorkOnComeOut || state.rollsSinceLastPoint != 1)) {
        layTotal = chargeCommissions(cells.layCommissionDue, cells.layBetAmount);
        if (layTotal > Money{}) writeCommissionLine(state.lossLineOf(49), "Lay (No bet) Commissions --- $", layTotal);
    }

    state.commissionThisRoll[seat] = layTotal + state.buyCommission[seat];
    if (state.commissionThisRoll[seat] > Money{}) state.layout.showLossMarkers(seat, 1);

    const Money bigLoss = Money::dollars(5 * static_cast<std::int64_t>(state.betUnit));
    const int lastRow = rollRow(state.rollsThisPlayer);
    for (int j = 1; j <= lastRow; ++j) {
        Money& won = state.wonAt[j][seat];
        Money& lost = state.lostAt[j][seat];
        state.wonThisRoll[seat] += won;
        state.lostThisRoll[seat] += lost + state.commissionThisRoll[seat];
        if (lost > bigLoss) state.bigLosses[seat] += 1;
        won = Money{};
        lost = Money{};
        state.commissionThisRoll[seat] = Money{};
    }

    const Money won = state.wonThisRoll[seat];
    const Money lost = state.lostThisRoll[seat];
    if (won > Money{} && lost < won) state.layout.showWinMarkers(seat);
    if (lost > Money{} && won < lost) state.layout.showLossMarkers(seat, state.bigLosses[seat] > 0 ? 2 : 1);

    state.overallResult[seat] += won - lost;
    state.rollResult[seat] = state.overallResult[seat] - state.previousOverall[seat];
    state.previousOverall[seat] = state.overallResult[seat];

    if (state.isHuman()) writeSentence(state);

    travelLineBets(state);
    showMoneyOnTable(state);

    state.oddsOffThisRoll = false;
    state.statusLines[1] = statusText::oddsOn;
}

void sevenOutSweep(TableState& state) {
    const NumberLabels& labels = numberLabels();
    const int row = state.rollIndex();
    for (int seat = 1; seat <= seatCount; ++seat) {
        const bool human = seat == state.humanSeat;
        Money& lost = state.lostAt[row][seat];
        auto sweep = [&](int s, const NumberLabels::Row& label, int i) {
            Money& stake = state.betAmount[s][seat];
            lost += stake;
            if (stake > Money{}) writeLossLine(state.lossLine[s][seat], label[i], stake);
            stake = Money{};
        };
        for (int i = 0; i < 6; ++i) {
            if (human) state.cells.placeBetAmount[i].clear();
            sweep(slot::place + i, labels.placeLoss, i);

            if (human) {
                state.cells.rFreeOddsBet[i].clear();
                state.cells.passCome[i].clear();
            }
            sweep(slot::rightOdds + i, labels.rightOdds, i);
            Money& onNumber = state.travelledBet[travelledPass(i)][seat];
            if (onNumber > Money{}) {
                writeLossLine(state.lossLine[51 + i][seat], labels.betOn[i], onNumber);
                lost += onNumber;
                onNumber = Money{};
            }

            // The commission cell is emptied first, so an unpaid commission is never charged.
            if (human) {
                state.cells.buyBetAmount[i].clear();
                state.cells.buyCommissionDue[i].clear();
            }
            sweep(slot::buy + i, labels.buy, i);
        }
    }
    state.layout.hideAllChips();
    state.moneyOnTable.fill(Money{});
}

void showMoneyOnTable(TableState& state) {
    const int seat = state.currentSeat;
    Money sum;
    for (int s = 0; s < betSlotLimit; ++s) sum += state.betAmount[s][seat];
    for (int t = 1; t < travelledCount; ++t) {
        if (state.travelledBet[t][seat] > Money{}) sum += state.travelledBet[t][seat];
    }
    state.moneyOnTable[seat] = sum;
    if (seat != state.displaySeat) return;

    state.cells.statsInfo[3] = sum.dollarText();
    state.cells.moneyOnTableCell = sum.dollarText() + ".00";
    const int human = state.humanSeat;
    if (state.moneyOnTable[human] > state.sessionBankroll[human] && !state.bankrollWarned) {
        state.bankrollWarned = true;
        if (state.listener) state.listener->bankrollWarning();
    }
}

void buildResults(TableState& state, int seat) {
    auto join = [&](const auto& lines, std::string& text, const char* none) {
        text.clear();
        for (const auto& row : lines) {
            const std::string& line = row[seat];
            if (line.empty()) continue;
            text += line;
            text += '\n';
        }
        if (text.empty()) text = none;
    };
    join(state.winLine, state.winnersText[seat], "No winners this roll.");
    join(state.lossLine, state.losersText[seat], "No losers this roll.");
}

}  // namespace rollwell
