/*
 * Runs the edges simulation: it plays the requested number of rolls of one SimulatedGame,
 * optionally checking every roll, then prints the ledger's per-kind results and the roll rate. If
 * a check fails on any roll or at the finish, the run returns 1 before anything goes to standard
 * output.
 */
#include "sim/edges_command.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

#include "sim/long_run_check.h"
#include "sim/reported_edges.h"
#include "sim/simulated_game.h"

namespace rollwell::sim {

int runEdges(const EdgesOptions& options) {
    SimulatedGame game(options.seed, options.rules, options.odds);
    std::unique_ptr<LongRunCheck> check;
    if (options.check)
        check = std::make_unique<LongRunCheck>(game.table(), options.rolls);
    else
        game.leaveUnread(); // only the checks look at the chips and piles, the lines and the computers' money

    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t n = 0; n < options.rolls; ++n) {
        game.playRoll();
        // Rolls are numbered from 1 for the check, so a failure on the first roll reports roll 1.
        if (check && !check->afterRoll(n + 1, std::cerr)) return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (check && !check->finish(options.rolls, std::cerr)) return 1;

    if (options.exact)
        game.ledger().printWithExact(std::cout, reportedEdges(options.rules, options.odds), options.rules);
    else
        game.ledger().print(std::cout);
    char rate[64];
    // For example, 1000000 rolls in 0.5 seconds prints 2000000; a zero elapsed time prints 0
    // instead of dividing.
    std::snprintf(rate, sizeof rate, "%.0f", seconds > 0 ? static_cast<double>(options.rolls) / seconds : 0.0);
    std::cout << "rolls_per_second " << rate << '\n';
    if (check) check->printSummary(std::cout);
    return 0;
}

}  // namespace rollwell::sim
