#pragma once

namespace rollwell {

struct MoneyManager;
struct TableState;

// The display seat's overall result on the money display, signed, with the
// "Win Goal" label green when ahead and the "Loss Limit" label green when behind.
void showMoneyStatus(MoneyManager& money, const TableState& state);
// The "Bank Roll", "Results Overall" and "ResultsThis Roll" statistics, and
// the human's roll result added to the purse.
void updatePurse(MoneyManager& money, TableState& state);
// Both, once the display seat's roll results are booked (`seatSettled`).
void showSettledMoney(MoneyManager& money, TableState& state, int seat);

// "Your Purse $" + the purse.
void showPurse(MoneyManager& money);
// "Session 2", "Won  1", "Lost 0".
void showSessionCounts(MoneyManager& money, const TableState& state);

}  // namespace rollwell
