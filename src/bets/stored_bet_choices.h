#pragma once

#include <string>
#include <string_view>

namespace rollwell {

class SettingsStore;

// The bet unit and the game odds the player chose last, kept between runs
// under "Bet Units" and "Game Odds". A stored value the game cannot use
// (damaged, or written by something else) reads as the default.

// The list entry of the stored unit; " $ 2.00"'s entry when the text names
// no unit the list offers.
std::string storedUnitText(const SettingsStore& store);
// 1 or 2; anything else reads as 1.
int storedOddsMultiple(const SettingsStore& store);

void saveUnitText(SettingsStore& store, std::string_view unitText);
// As its one character, "1" or "2".
void saveGameOdds(SettingsStore& store, int oddsMultiple);

}  // namespace rollwell
