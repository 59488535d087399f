#pragma once

#include <cstdint>

#include "engine/table_rules.h"

namespace rollwell::sim {

// `rollwell-sim edges`: N rolls of the human keeping one bet of every kind up
// beside the five computer players; each kind's decisions, stakes, net and
// edge. --check checks every roll (sim/long_run_check.h) and stops at the
// first that breaks a rule; --exact adds each edge's standard error and the
// kind's exact edge (sim/reported_edges.h).
struct EdgesOptions {
    std::int64_t rolls = 0;
    std::uint64_t seed = 1;
    bool check = false;
    bool exact = false;
    TableRules rules = rollwellTable();
    OddsMultiple odds = OddsMultiple::x1;
};

// The exit status: 1 when a check failed.
int runEdges(const EdgesOptions& options);

}  // namespace rollwell::sim
