#pragma once

#include <string>

#include "engine/table_rules.h"
#include "engine/bet_family.h"

namespace rollwell {

struct TableRules;

// The information line of a bet panel: the true odds of the bet under the
// pointer (empty where the panel shows none) and the house's edge.
struct BetInfo {
    std::string trueOdds;
    std::string houseEdge;
};

// Every edge the panels tell is the exact edge of the bets on the table
// played (edges/exact_edges.h), written as "1.41%"; an edge that is the
// player's is a negative house edge, "-19.92%".

// By family, row and game odds under the table's rules; empty texts for no
// such bet and for the line bets' families (linePanelInfo). The true odds of
// a place bet and a centre bet are worked out from its catalogue row: the
// totals that win and lose it. The free odds panels tell the edge of the
// pass line, or of the don't pass bar, with odds behind it at the game odds.
BetInfo betInfo(Family family, int row, OddsMultiple oddsMultiple, const TableRules& rules);

// What a line bet panel tells: the edge of the bet it makes now (the pass
// line or the don't pass bar on a come-out roll, the come or don't come bet
// while a point is on), and its note on that bet with odds behind it at the
// game odds.
struct LinePanelInfo {
    std::string houseEdge;
    std::string oddsNote;
};
LinePanelInfo linePanelInfo(bool rightWay, bool comeOut, OddsMultiple oddsMultiple, const TableRules& rules);

}  // namespace rollwell
