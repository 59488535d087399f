#pragma once

#include <string>
#include <string_view>

#include "engine/bet_family.h"

namespace rollwell {

struct TableRules;

// The information line of a bet panel: the true odds of the bet under the
// pointer (empty where the panel shows none) and the house's edge.
struct BetInfo {
    std::string trueOdds;
    std::string houseEdge;
};

// By family, row and game odds under the table's rules; empty texts for no
// such bet. The odds and edge of a place bet and a centre bet are worked out
// from its catalogue row: the totals that win and lose it and what it pays.
BetInfo betInfo(Family family, int row, int oddsMultiple, const TableRules& rules);
// The edge of a line bet with free odds at these game odds.
std::string_view freeOddsEdge(int oddsMultiple);

}  // namespace rollwell
