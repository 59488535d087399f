/*
 * Carries out the run subcommand. Each strategy argument is resolved to a file, either a path or a
 * built-in name, and every one is read before anything plays. The optional recorded dice file is
 * read once. Each strategy is then played in turn, either over seeded sessions on worker threads
 * with a progress bar or over the recorded rolls, and is summarised with each bet kind's exact
 * edge. The report goes to standard output as text, JSON or CSV.
 */
#include "sim/run_command.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

#include "edges/exact_edges.h"
#include "history/recorded_dice_file.h"
#include "history/recorded_dice_source.h"
#include "sim/progress_bar.h"
#include "sim/run_report.h"
#include "strategy/session_runner.h"
#include "strategy/strategy_file.h"

namespace rollwell::sim {

namespace {

namespace fs = std::filesystem;

// Where the built-in strategies lie: beside the program in the build tree,
// under share/rollwell once installed.
std::vector<fs::path> builtInFolders() {
    std::error_code error;
    // An unreadable program path gives no folders, so only arguments that are paths can then be
    // found.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const fs::path folder = program.parent_path();
    // The build-tree folder comes first, so a strategy there is found before the installed one.
    return {folder / "strategies", folder.parent_path() / "share" / "rollwell" / "strategies"};
}

std::vector<std::string> builtInNames() {
    std::vector<std::string> names;
    for (const fs::path& folder : builtInFolders()) {
        std::error_code error;
        for (const fs::directory_entry& e : fs::directory_iterator(folder, error))
            if (e.path().extension() == ".toml") names.push_back(e.path().stem().string());
        // Names come only from the first folder that holds any, so no name is listed twice.
        if (!names.empty()) break;
    }
    std::ranges::sort(names);
    return names;
}

// A strategy argument: a file, or the name of a built-in strategy.
std::optional<fs::path> strategyPath(const std::string& argument) {
    // An argument such as "a/b" or "b.toml" is taken as a path without checking that it exists;
    // readStrategyFile reports a missing file. A plain name such as "steady" looks for steady.toml
    // in each folder.
    if (argument.find('/') != std::string::npos || argument.ends_with(".toml")) return fs::path(argument);
    for (const fs::path& folder : builtInFolders()) {
        const fs::path file = folder / (argument + ".toml");
        std::error_code error;
        // The error_code form returns false for a missing folder instead of throwing.
        if (fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

// Reads every strategy first: one that cannot be read stops the run before it starts.
std::optional<std::vector<StrategyRun>> readStrategies(const RunOptions& options) {
    std::vector<StrategyRun> runs;
    for (const std::string& argument : options.strategies) {
        const std::optional<fs::path> path = strategyPath(argument);
        if (!path) {
            std::cerr << "rollwell-sim: no strategy file or built-in strategy named '" << argument
                      << "'; the built-in ones are:";
            for (const std::string& name : builtInNames()) std::cerr << ' ' << name;
            std::cerr << '\n';
            return std::nullopt;
        }
        const StrategyRead read = readStrategyFile(*path);
        if (!read.strategy) {
            std::cerr << "rollwell-sim: " << read.error.text() << '\n';
            return std::nullopt;
        }
        // source keeps the argument as typed, for the report's heading.
        StrategyRun run{*read.strategy, argument, {}};
        if (options.table) {
            // A table given on the command line also lowers the strategy's odds to that table's
            // largest, if they are higher.
            run.strategy.table = *options.table;
            run.strategy.odds = std::min(run.strategy.odds, tableRulesOf(*options.table).largestOdds);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

KindEdges kindEdges(const Strategy& strategy) {
    std::vector<BetGroup> groups;
    // Each kind forms its own group, unlike the pooled rows of reportedEdges, so the edges come
    // back in catalogue order.
    for (const BetKindFacts& f : betCatalogue()) groups.push_back({f.kind});
    const std::vector<Fraction> edges = exactEdges(tableRulesOf(strategy.table), strategy.odds, groups);
    KindEdges byKind{};
    std::ranges::copy(edges, byKind.begin());
    return byKind;
}

std::vector<SessionResult> playWithProgress(const Strategy& strategy, const RunOptions& options, int jobs) {
    RunProgress progress;
    ProgressBar bar(options.sessions, standardErrorIsTerminal());
    // The sessions run on another thread so that this one can redraw the bar every 100 ms. The
    // lambda's references stay valid because the loop below waits until the result is ready.
    std::future<std::vector<SessionResult>> results = std::async(std::launch::async, [&] {
        return runSessions(strategy, Money::fromDouble(options.bankroll), options.sessions, options.seed, jobs,
                           progress);
    });
    while (results.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) bar.show(progress);
    bar.finish();
    return results.get();
}

}  // namespace

int runStrategies(const RunOptions& options) {
    std::optional<std::vector<StrategyRun>> runs = readStrategies(options);
    // A strategy that cannot be read stops the run before any dice file is read or any session is
    // played.
    if (!runs) return 2;
    RecordedDiceRead recorded;
    if (!options.diceFile.empty()) {
        recorded = readRecordedDiceFile(options.diceFile);
        if (!recorded) {
            std::cerr << "rollwell-sim: " << options.diceFile << ": " << recorded.error->text() << '\n';
            return 2;
        }
    }
    // hardware_concurrency may report 0, so at least one job is used.
    const int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (StrategyRun& run : *runs) {
        std::vector<SessionResult> sessions;
        if (options.diceFile.empty()) {
            // Recorded rolls are played on this thread without a bar, and jobs is not used for
            // them.
            sessions = playWithProgress(run.strategy, options, jobs);
        } else {
            // Every strategy meets the same rolls from the first.
            RecordedDice dice(recorded.rolls);
            sessions = runRecordedSessions(run.strategy, Money::fromDouble(options.bankroll), dice, options.seed,
                                           options.sessions);
        }
        run.report = summarise(sessions, kindEdges(run.strategy));
    }
    // JSON is chosen over CSV when both are asked for.
    if (options.json)
        printRunsJson(std::cout, *runs, options.bankroll);
    else if (options.csv)
        printRunsCsv(std::cout, *runs, options.bankroll);
    else
        printRuns(std::cout, *runs, options.bankroll);
    return 0;
}

}  // namespace rollwell::sim
