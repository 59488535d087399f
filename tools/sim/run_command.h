#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/table_rules.h"

namespace rollwell::sim {

// `rollwell-sim run STRATEGY...`: plays each strategy over N sessions from
// the bankroll and reports what they did (sim/run_report.h).
struct RunOptions {
    std::vector<std::string> strategies; // files, or the names of the built-in ones
    long sessions = 0;                   // with recorded dice, the most sessions (0: as many as the rolls make)
    double bankroll = 0;
    std::uint64_t seed = 1;
    int jobs = 0;                        // 0: every core
    std::optional<TableKind> table;      // plays every strategy at this table
    std::string diceFile;                // plays the recorded rolls of this file, session after session
    bool json = false;
    bool csv = false;
};

// The exit status: 2 when a strategy cannot be read (and nothing is played).
int runStrategies(const RunOptions& options);

}  // namespace rollwell::sim
