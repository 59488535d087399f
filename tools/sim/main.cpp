// rollwell-sim: the table's rules over many rolls.
//   edges --rolls N [--seed S] [--check] [--exact] [--rules rollwell|casino] [--odds 1x|2x|345x|5x|10x]
//     each kind's edge as the simulated human and the computer players bet (sim/edges_command.h)
//   run STRATEGY... --sessions N --bankroll B [--seed S] [--jobs J] [--rules rollwell|casino] [--dice FILE]
//       [--json|--csv]
//     players' strategies over many sessions (sim/run_command.h)
#include <CLI/CLI.hpp>

#include <string>

#include "bets/game_odds.h"
#include "sim/edges_command.h"
#include "sim/run_command.h"

namespace {

using namespace rollwell;

// Any word other than "casino" gives the Rollwell table; the IsMember checks limit the words that
// reach it.
TableKind tableNamed(const std::string& word) { return word == "casino" ? TableKind::casino : TableKind::rollwell; }

}  // namespace

int main(int argc, char* argv[]) {
    CLI::App app{"Plays Rollwell's craps rules over many rolls: each kind of bet's house edge, or players' "
                 "strategies over many sessions.",
                 "rollwell-sim"};
    // Exactly one subcommand is required, so giving none is a parse error.
    app.require_subcommand(1);

    sim::EdgesOptions edges;
    std::string edgesTable = "rollwell";
    std::string edgesOdds = "1x";
    CLI::App* edgesCommand = app.add_subcommand(
        "edges", "Each kind's decisions, stakes, net and house edge over N rolls, the simulated human keeping one "
                 "bet of every kind up beside the five computer players.");
    // --rolls must be given, and zero is accepted.
    edgesCommand->add_option("--rolls", edges.rolls, "rolls to play")->required()->check(CLI::NonNegativeNumber);
    edgesCommand->add_option("--seed", edges.seed, "seed of the dice and the computer players");
    edgesCommand->add_flag("--check", edges.check, "check every roll's money, chips and memory; stop at a fault");
    edgesCommand->add_flag("--exact", edges.exact, "add each edge's standard error and the kind's exact edge");
    // The table and odds arrive as words checked against fixed lists; the odds limit of the chosen
    // table is checked only after parsing.
    edgesCommand->add_option("--rules", edgesTable, "the table")->check(CLI::IsMember({"rollwell", "casino"}));
    edgesCommand->add_option("--odds", edgesOdds, "the simulated human's game odds (the Rollwell table's go to 2x)")
        ->check(CLI::IsMember({"1x", "2x", "345x", "5x", "10x"}));

    sim::RunOptions run;
    // Left empty, and applied only when --rules is given, so otherwise run.table keeps its own
    // default.
    std::string runTable;
    CLI::App* runCommand = app.add_subcommand(
        "run", "Plays strategy files (docs/strategies.md) or built-in strategies by name over many sessions and "
               "tells how often each reaches its win goal, what it does to the bankroll and what the house takes.");
    runCommand->add_option("strategies", run.strategies, "strategy files or built-in strategy names")->required();
    // If --sessions is given it must be positive; the case where it is missing is handled after
    // parsing.
    runCommand->add_option("--sessions", run.sessions, "sessions to play (with --dice, the most)")
        ->check(CLI::PositiveNumber);
    runCommand->add_option("--dice", run.diceFile,
                           "play the rolls recorded in this file (roll,die1,die2; the History window saves them), "
                           "one session after another");
    runCommand->add_option("--bankroll", run.bankroll, "each session's bankroll in dollars")
        ->required()
        ->check(CLI::Range(1.0, 1e9));
    runCommand->add_option("--seed", run.seed, "seed of the run: session i's dice come from the seed and i");
    runCommand->add_option("--jobs", run.jobs, "threads to play on (every core by default)")
        ->check(CLI::Range(1, 1024));
    CLI::Option* rulesOption = runCommand->add_option("--rules", runTable, "play every strategy at this table")
                                   ->check(CLI::IsMember({"rollwell", "casino"}));
    CLI::Option* jsonOption = runCommand->add_flag("--json", run.json, "the report as JSON");
    // --csv and --json cannot both be given.
    runCommand->add_flag("--csv", run.csv, "the report as CSV")->excludes(jsonOption);

    // On a parse error or a help request the macro returns from main with the parser's exit code.
    CLI11_PARSE(app, argc, argv);

    if (edgesCommand->parsed()) {
        edges.rules = tableRulesOf(tableNamed(edgesTable));
        // The optional is dereferenced without a check; the IsMember list above limits the words
        // it receives.
        edges.odds = *oddsMultipleNamed(edgesOdds);
        // Odds above the table's largest multiple end the run with exit code 2, as the other usage
        // errors do.
        if (edges.odds > edges.rules.largestOdds) {
            std::cerr << "rollwell-sim: the " << tableTitle(edges.rules.kind) << " offers odds up to "
                      << oddsMultipleWord(edges.rules.largestOdds) << '\n';
            return 2;
        }
        return sim::runEdges(edges);
    }
    // count() is nonzero only when --rules was given on the command line.
    if (rulesOption->count() > 0) run.table = tableNamed(runTable);
    // Sessions may be left out only when --dice supplies the rolls.
    if (run.sessions <= 0 && run.diceFile.empty()) {
        std::cerr << "rollwell-sim run: --sessions is required (unless --dice gives the rolls)\n";
        return 2;
    }
    return sim::runStrategies(run);
}
