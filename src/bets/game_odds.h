#pragma once

#include <array>
#include <string_view>

namespace rollwell {

struct BetPanelState;
struct TableState;

// The game odds list: how many times the line bet the odds may be.
inline constexpr std::array<std::string_view, 2> gameOddsEntries{"1x", "2x"};

// The entry of a multiple, "1x" or "2x"; 1x for any other number.
std::string_view gameOddsEntry(int oddsMultiple);

// A game odds entry was chosen: `oddsMultiple` is the number its text starts
// with, and the right odds being set are sized again. Any other text
// changes nothing (false).
bool chooseGameOdds(TableState& state, BetPanelState& panel, std::string_view text);

}  // namespace rollwell
