// rollwell-sim --rolls N --seed S [--check] [--exact] [--rules rollwell|casino]
// [--odds 1x|2x|345x|5x|10x]: plays N rolls on the table's rules with the five computer players betting as in the game and the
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
#include <optional>

#include "bets/game_odds.h"
#include "sim/reported_edges.h"
#include "sim/long_run_check.h"
#include "sim/simulated_game.h"

namespace {

struct Options {
    std::int64_t rolls = 0;
    std::uint64_t seed = 1;
    bool check = false;
    bool exact = false;
    rollwell::TableRules rules = rollwell::rollwellTable();
    rollwell::OddsMultiple odds = rollwell::OddsMultiple::x1;
};

// The words of --rules and --odds; false for any other.
bool readChoice(const char* option, const char* text, Options& options) {
    using namespace rollwell;
    if (std::strcmp(option, "--rules") == 0) {
        if (std::strcmp(text, "rollwell") != 0 && std::strcmp(text, "casino") != 0) return false;
        options.rules = std::strcmp(text, "casino") == 0 ? casinoTable() : rollwellTable();
        return true;
    }
    const std::optional<OddsMultiple> odds = oddsMultipleNamed(text);
    if (std::strcmp(option, "--odds") != 0 || !odds) return false;
    options.odds = *odds;
    return true;
}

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
        if (i + 1 >= argc) return false;
        if (std::strcmp(argv[i], "--rules") == 0 || std::strcmp(argv[i], "--odds") == 0) {
            if (!readChoice(argv[i], argv[i + 1], options)) return false;
            ++i;
            continue;
        }
        std::int64_t value = 0;
        if (!readNumber(argv[i + 1], value)) return false;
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
    return haveRolls && options.odds <= options.rules.largestOdds;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace rollwell;
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: rollwell-sim --rolls N [--seed S] [--check] [--exact] [--rules rollwell|casino] "
                     "[--odds 1x|2x|345x|5x|10x]\n"
                     "  (the Rollwell table's odds go up to 2x)\n";
        return 2;
    }

    sim::SimulatedGame game(options.seed, options.rules, options.odds);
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
        game.ledger().printWithExact(std::cout, sim::reportedEdges(options.rules, options.odds), options.rules);
    else
        game.ledger().print(std::cout);
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.0f", seconds > 0 ? static_cast<double>(options.rolls) / seconds : 0.0);
    std::cout << "rolls_per_second " << rate << '\n';
    if (check) check->printSummary(std::cout);
    return 0;
}
