#pragma once

#include <array>

#include "edges/fraction.h"
#include "engine/table_rules.h"
#include "sim/bet_kinds.h"

namespace rollwell::sim {

// Each report row's exact edge (edges/exact_edges.h), the kinds of a pooled
// row together, with the simulated human's odds.
std::array<Fraction, kindCount> reportedEdges(const TableRules& rules, OddsMultiple odds);

}  // namespace rollwell::sim
