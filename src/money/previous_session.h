#pragma once

#include <string>

#include "base/task.h"

namespace rollwell {

struct MoneyManager;
struct TableState;

// The sign-in of a player whose stored purse is not zero: the prompt shows
// the stored start date and purse and finishes at "Keep Purse" or "Reset
// Purse"; any answer but keep leaves the purse at zero.
Task<> askPreviousSession(MoneyManager& money, std::string startDate);
void pressKeepPurse(MoneyManager& money, TableState& state);
// Also starts the session counters over.
void pressResetPurse(MoneyManager& money, TableState& state);

}  // namespace rollwell
