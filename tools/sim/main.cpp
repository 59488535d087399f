// rollwell-sim --rolls N --seed S [--check] [--exact]: plays N rolls on the
// table's rules with the five computer players betting as in the game and the
// human keeping one bet of every kind up; prints each kind's decisions, stakes,
// net and edge. --check also checks every roll (sim/long_run_check.h) and
// stops at the first roll that breaks a rule. --exact prints beside each edge
// its standard error and the kind's exact edge (sim/reported_edges.h).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "sim/reported_edges.h"
#include "sim/long_run_check.h"
#include "sim/simulated_game.h"

namespace {

struct Options {
    std::int64_t rolls = 0;
    std::uint64_t seed = 1;
    bool check = false;
    bool exact = false;
};

bool readNumber(const char* text, std::int64_t& value) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < 0) return false;
    value = v;
    return true;
}

bool parseOptions(int argc, char* argv[], Options& options) {
    bool haveRolls = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            options.check = true;
            continue;
        }
        if (std::strcmp(argv[i], "--exact") == 0) {
            options.exact = true;
            continue;
        }
        std::int64_t value = 0;
        if (i + 1 >= argc || !readNumber(argv[i + 1], value)) return false;
        if (std::strcmp(argv[i], "--rolls") == 0) {
            options.rolls = value;
            haveRolls = true;
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            options.seed = static_cast<std::uint64_t>(value);
        } else {
            return false;
        }
        ++i;
    }
    return haveRolls;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace rollwell;
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: rollwell-sim --rolls N [--seed S] [--check] [--exact]\n";
        return 2;
    }

    sim::SimulatedGame game(options.seed);
    std::unique_ptr<sim::LongRunCheck> check;
    if (options.check)
        check = std::make_unique<sim::LongRunCheck>(game.table(), options.rolls);
    else
        game.leaveUnread(); // only the checks look at the chips and piles, the lines and the computers' money

    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t n = 0; n < options.rolls; ++n) {
        game.playRoll();
        if (check && !check->afterRoll(n + 1, std::cerr)) return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (check && !check->finish(options.rolls, std::cerr)) return 1;

    if (options.exact)
        game.ledger().printWithExact(std::cout, sim::reportedEdges(game.table().rules));
    else
        game.ledger().print(std::cout);
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.0f", seconds > 0 ? static_cast<double>(options.rolls) / seconds : 0.0);
    std::cout << "rolls_per_second " << rate << '\n';
    if (check) check->printSummary(std::cout);
    return 0;
}
