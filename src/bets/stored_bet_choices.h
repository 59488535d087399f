#pragma once

#include <string>
#include <string_view>

#include "engine/table_rules.h"

namespace rollwell {

class SettingsStore;

// The bet unit, the game odds and the table the player chose last, kept
// between runs under "Bet Units", "Game Odds" and "Table". A stored value the
// game cannot use (damaged, or written by something else) reads as the default.

// The list entry of the stored unit; " $ 2.00"'s entry when the text names
// no unit the list offers.
std::string storedUnitText(const SettingsStore& store);
// Stored as its number: 1, 2, 345 (3-4-5x), 5 or 10; anything else reads as 1x.
OddsMultiple storedOddsMultiple(const SettingsStore& store);
// "Casino" is the casino table; anything else the Rollwell table.
TableKind storedTableKind(const SettingsStore& store);

void saveUnitText(SettingsStore& store, std::string_view unitText);
void saveGameOdds(SettingsStore& store, OddsMultiple oddsMultiple);
void saveTableKind(SettingsStore& store, TableKind kind);

}  // namespace rollwell
