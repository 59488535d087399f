#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/table_rules.h"

namespace rollwell {

struct BetPanelState;
struct TableState;

// The game odds list: how many times the line bet the odds may be, as the
// table offers them ("1x", "2x" on this game's own table).
std::vector<std::string_view> gameOddsEntries(const TableRules& rules);

// The multiple an entry ("3-4-5x") or a tool's word ("345x") names.
std::optional<OddsMultiple> oddsMultipleNamed(std::string_view text);

// A game odds entry was chosen: `oddsMultiple` becomes the multiple it
// names, and the right odds being set are sized again. A text that names no
// multiple, or one above the table's largest, changes nothing (false).
bool chooseGameOdds(TableState& state, BetPanelState& panel, std::string_view text);

}  // namespace rollwell
