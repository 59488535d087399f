/*
 * Solves a group's exact edge once per distinct rules, game odds and group, keeping each answer in
 * a function-local list that later calls scan before solving again.
 */
#include "edges/table_edges.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace rollwell {

namespace {

// One solved edge; oddsMultiple is empty for a group without odds, so any game odds match it.
struct KeptEdge {
    TableRules rules;
    std::optional<OddsMultiple> oddsMultiple;
    BetGroup group;
    Fraction edge;
};

// True when any kind in the group is a right odds or free odds on No bet.
bool holdsOdds(const BetGroup& group) {
    return std::ranges::any_of(group, [](BetKind k) {
        return factsOf(k).family == Family::rightOdds || factsOf(k).family == Family::freeOddsOnNo;
    });
}

}  // namespace

Fraction tableEdge(const TableRules& rules, OddsMultiple oddsMultiple, const BetGroup& group) {
    static std::vector<KeptEdge> kept;
    // Without odds in the group the game odds change nothing.
    const std::optional<OddsMultiple> multiple =
        holdsOdds(group) ? std::optional(oddsMultiple) : std::nullopt;
    for (const KeptEdge& k : kept)
        if (k.rules == rules && k.oddsMultiple == multiple && k.group == group) return k.edge;
    const BetGroup groups[] = {group};
    // Solves a one-group list and keeps its first and only edge.
    kept.push_back({rules, multiple, group, exactEdges(rules, oddsMultiple, groups).front()});
    return kept.back().edge;
}

}  // namespace rollwell
