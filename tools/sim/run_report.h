#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "strategy/session_stats.h"
#include "strategy/strategy.h"

namespace rollwell::sim {

// One strategy's run, as `rollwell-sim run` reports it.
struct StrategyRun {
    Strategy strategy;
    std::string source;  // the file or built-in name it was read from
    SessionsReport report;
};

// For people: a block of lines a strategy.
void printRuns(std::ostream& out, const std::vector<StrategyRun>& runs, double bankroll);
// For programs: a JSON array of one object a strategy, or a CSV table of one
// row a strategy under a header.
void printRunsJson(std::ostream& out, const std::vector<StrategyRun>& runs, double bankroll);
void printRunsCsv(std::ostream& out, const std::vector<StrategyRun>& runs, double bankroll);

}  // namespace rollwell::sim
