#pragma once

#include "money/player_file_purse.h"

namespace rollwell {

struct MoneyManager;
struct TableState;

// What the player's purse file keeps of the game: the purse and the session counts.
PurseRecord purseRecordOf(const MoneyManager& money, const TableState& table);

// Whether the purse may be written to the player's file: never over a file
// that could not be read, until the player starts the purse again.
bool purseMayBeSaved(const MoneyManager& money);

}  // namespace rollwell
