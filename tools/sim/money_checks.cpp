/*
 * Compares each seat's bookkeeping with independent sums after a roll: the overall result against
 * the ledger's roll results and against its decided bets, the money on the table against the bets
 * recounted from slots and travelled line bets, the human's shown figure against that recount, and
 * the purse against the game results. Each mismatch becomes one failure with the expected and
 * found amounts as dollar text.
 */
#include "sim/money_checks.h"

#include "engine/table_state.h"
#include "sim/seat_ledger.h"

namespace rollwell::sim {

namespace {

// Every bet slot and every line bet on a number, counted here on its own.
Money betsOnTable(const TableState& table, int seat) {
    Money sum;
    for (int s = 0; s < betSlotLimit; ++s) sum += table.seat(seat).bets[s];
    // Travelled index 0 is skipped, and only positive travelled amounts are added.
    for (int t = 1; t < travelledCount; ++t)
        if (table.seat(seat).travelled[t] > Money{}) sum += table.seat(seat).travelled[t];
    return sum;
}

void expectSame(CheckFailures& failures, std::int64_t roll, int seat, const char* what, Money expected, Money found) {
    // The amounts must be exactly equal; any difference is recorded.
    if (expected != found) failures.push_back({roll, seat, what, expected.dollarText(), found.dollarText()});
}

}  // namespace

void checkMoney(const TableState& table, const SeatLedger& ledger, Money purse, Money humanGameResults,
                std::int64_t roll, CheckFailures& failures) {
    for (int seat = 0; seat < seatCount; ++seat) {
        const Money overall = table.seat(seat).overallResult;
        expectSame(failures, roll, seat, "overall result against the sum of its roll results",
                   ledger.seat(seat).rollResults, overall);
        expectSame(failures, roll, seat, "overall result against its decided bets less commissions",
                   ledger.seat(seat).decidedNet, overall);
        const Money bets = betsOnTable(table, seat);
        expectSame(failures, roll, seat, "money on the table against the sum of its bets", bets,
                   table.seat(seat).moneyOnTable);
        if (seat == table.humanSeat)
            expectSame(failures, roll, seat, "\"Money On the Table\" shown against the sum of its bets", bets,
                       table.cells.statsInfo[3].amount());
    }
    expectSame(failures, roll, table.humanSeat, "purse against the sum of the game results", humanGameResults, purse);
}

}  // namespace rollwell::sim
