/*
 * Puts every catalogued bet kind under its report row, indexed by reportKindOf. It then asks
 * exactEdges for one edge per row, so the kinds pooled in a row share one fraction.
 */
#include "sim/reported_edges.h"

#include <algorithm>
#include <vector>

#include "edges/exact_edges.h"

namespace rollwell::sim {

std::array<Fraction, kindCount> reportedEdges(const TableRules& rules, OddsMultiple odds) {
    std::vector<BetGroup> rows(kindCount);
    for (const BetKindFacts& f : betCatalogue()) rows[static_cast<std::size_t>(reportKindOf(f.kind))].push_back(f.kind);
    std::array<Fraction, kindCount> edges{};
    std::ranges::copy(exactEdges(rules, odds, rows), edges.begin());
    return edges;
}

}  // namespace rollwell::sim
