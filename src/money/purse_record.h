#pragma once

#include "money/player_file_purse.h"

namespace rollwell {

struct MoneyManager;
struct TableState;

// What the player's purse file keeps of the game: the purse and the session counts.
PurseRecord purseRecordOf(const MoneyManager& money, const TableState& table);

}  // namespace rollwell
