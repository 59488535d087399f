#pragma once

#include "edges/exact_edges.h"

namespace rollwell {

// The exact edge of a group of bets (exactEdges) on a table with these rules
// and game odds, worked out the first time it is asked for and kept, so a
// panel that tells it again does not solve the chain again. The game asks
// from one thread only.
Fraction tableEdge(const TableRules& rules, OddsMultiple oddsMultiple, const BetGroup& group);

}  // namespace rollwell
