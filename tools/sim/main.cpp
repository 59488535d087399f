// rollwell-sim --rolls N --seed S [--check]: plays N rolls on the table's
// rules with the five computer players betting as in the game and the human
// keeping one bet of every kind up; prints each kind's decisions, stakes, net
// and edge. --check also checks every roll (sim/long_run_check.h) and stops
// at the first roll that breaks a rule.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "engine/random_source.h"
#include "engine/roll_call.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "players/computer_betting.h"
#include "sim/human_bettor.h"
#include "sim/kind_ledger.h"
#include "sim/long_run_check.h"

namespace {

struct Options {
    std::int64_t rolls = 0;
    std::uint64_t seed = 1;
    bool check = false;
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
        std::cerr << "usage: rollwell-sim --rolls N [--seed S] [--check]\n";
        return 2;
    }

    auto table = std::make_unique<TableState>();
    SeededRandom random(options.seed);
    initTableState(*table, random);
    takeSeat(*table, 1);
    sim::KindLedger ledger(*table);
    table->listeners.add(ledger);
    sim::HumanBettor human(*table);
    ComputerBetting computers;
    std::unique_ptr<sim::LongRunCheck> check;
    if (options.check) {
        check = std::make_unique<sim::LongRunCheck>(*table, options.rolls);
    } else {
        // Only the checks look at the chips and piles, read the result lines
        // and the computers' money on the table.
        table->layout.stopKeepingPictures();
        table->keepsResultLines = false;
        table->countsComputersMoney = false;
    }

    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t n = 0; n < options.rolls; ++n) {
        human.placeMissingBets(*table);
        beginRoll(*table);
        placeComputerBets(*table, computers, random);
        ledger.noteLineBetsBeforeThrow();
        const int die1 = random.pickRandom(6);
        const int die2 = random.pickRandom(6);
        throwDice(*table, die1, die2);
        diceCameToRest(*table);
        settleRoll(*table);
        ledger.noteLineBetTravel();
        callTheRoll(*table);
        finishRoll(*table);
        if (check && !check->afterRoll(n + 1, std::cerr)) return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (check && !check->finish(options.rolls, std::cerr)) return 1;

    ledger.print(std::cout);
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.0f", seconds > 0 ? static_cast<double>(options.rolls) / seconds : 0.0);
    std::cout << "rolls_per_second " << rate << '\n';
    if (check) check->printSummary(std::cout);
    return 0;
}
