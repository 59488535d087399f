#include "sim/money_checks.h"

#include "engine/table_state.h"
#include "sim/seat_ledger.h"

namespace rollwell::sim {

namespace {

// Every bet slot and every line bet on a number, counted here on its own.
Money betsOnTable(const TableState& table, int seat) {
    Money sum;
    for (int s = 0; s < betSlotLimit; ++s) sum += table.betAmount[s][seat];
    for (int t = 1; t < travelledCount; ++t)
        if (table.travelledBet[t][seat] > Money{}) sum += table.travelledBet[t][seat];
    return sum;
}

void expectSame(CheckFailures& failures, std::int64_t roll, int seat, const char* what, Money expected, Money found) {
    if (expected != found) failures.push_back({roll, seat, what, expected.dollarText(), found.dollarText()});
}

}  // namespace

void checkMoney(const TableState& table, const SeatLedger& ledger, Money purse, Money humanGameResults,
                std::int64_t roll, CheckFailures& failures) {
    for (int seat = 1; seat <= seatCount; ++seat) {
        const Money overall = table.overallResult[seat];
        expectSame(failures, roll, seat, "overall result against the sum of its roll results",
                   ledger.seat(seat).rollResults, overall);
        expectSame(failures, roll, seat, "overall result against its decided bets less commissions",
                   ledger.seat(seat).decidedNet, overall);
        const Money bets = betsOnTable(table, seat);
        expectSame(failures, roll, seat, "money on the table against the sum of its bets", bets,
                   table.moneyOnTable[seat]);
        if (seat == table.humanSeat)
            expectSame(failures, roll, seat, "\"Money On the Table\" shown against the sum of its bets", bets,
                       table.cells.statsInfo[3].amount());
    }
    expectSame(failures, roll, table.humanSeat, "purse against the sum of the game results", humanGameResults, purse);
}

}  // namespace rollwell::sim
