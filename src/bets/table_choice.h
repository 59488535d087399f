#pragma once

#include "engine/table_rules.h"

namespace rollwell {

struct BetPanelState;
struct TableState;

// Whether the human has no bet on the table: the only time the table's
// rules may change under the player.
bool humanTableClear(const TableState& state);

// Plays the table of `kind` from the next roll: its rules, the working
// switch off, and the game odds the table's usual ones (3-4-5x at a casino,
// no more than the largest on the Rollwell table).
void changeTable(TableState& state, BetPanelState& panel, TableKind kind);

}  // namespace rollwell
