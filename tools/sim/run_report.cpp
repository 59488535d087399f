/*
 * Turns each strategy's SessionsReport into one of three outputs: a text block per run followed by
 * one note, an indented JSON array, or a CSV table. Shares are stored as fractions. Text shows
 * them as percentages, while JSON and CSV keep them as fractions.
 */
#include "sim/run_report.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace rollwell::sim {

namespace {

std::string figure(const char* format, double value) {
    char text[64];
    // Text longer than the 63 characters that fit in the buffer is cut off.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A share of 0.1234 prints as "12.34 %".
std::string percent(double share) { return figure("%.2f %%", share * 100); }

std::string shareText(const Share& s) {
    // A share of 0.25 with bounds 0.23 and 0.27 prints as "25.00 %  (23.00 to 27.00)".
    return percent(s.value) + "  (" + figure("%.2f", s.low * 100) + " to " + figure("%.2f", s.high * 100) + ")";
}

std::string tableText(const Strategy& s) {
    return std::string(tableTitle(s.table)) + ", " + std::string(oddsMultipleText(s.odds)) + " odds, $" +
           std::to_string(s.unitDollars) + " unit";
}

nlohmann::json shareJson(const Share& s) { return {{"share", s.value}, {"low", s.low}, {"high", s.high}}; }

}  // namespace

void printRuns(std::ostream& out, const std::vector<StrategyRun>& runs, double bankroll) {
    for (const StrategyRun& run : runs) {
        const SessionsReport& r = run.report;
        // percentiles holds the 5th, 25th, 75th and 95th percentiles, in that order, here and in
        // both other formats.
        out << run.strategy.name << "  [" << run.source << "]\n"
            << "  table            " << tableText(run.strategy) << '\n'
            << "  sessions         " << r.sessions << " from a bankroll of " << figure("%.2f", bankroll) << '\n'
            << "  win goal         " << shareText(r.winGoal) << '\n'
            << "  loss limit       " << shareText(r.lossLimit) << "  (or out of money)\n"
            << "  on time          " << shareText(r.onTime) << '\n'
            << "  result           mean " << figure("%.2f", r.mean) << "  sd " << figure("%.2f", r.standardDeviation)
            << "  median " << figure("%.2f", r.median) << '\n'
            << "  percentiles      5% " << figure("%.2f", r.percentiles[0]) << "  25% "
            << figure("%.2f", r.percentiles[1]) << "  75% " << figure("%.2f", r.percentiles[2]) << "  95% "
            << figure("%.2f", r.percentiles[3]) << '\n'
            << "  rolls a session  " << figure("%.1f", r.meanRolls) << '\n'
            << "  wagered          " << figure("%.2f", r.wagered) << '\n'
            << "  house edge       " << figure("%.3f %%", r.realisedEdge * 100) << "  ("
            << figure("%.3f", r.realisedLow * 100) << " to " << figure("%.3f", r.realisedHigh * 100)
            << ")  exact for these bets " << figure("%.3f %%", r.expectedEdge * 100) << "\n\n";
    }
    // The note is printed once after all the blocks, even when there are no runs.
    out << "# shares with their 95 % intervals; the house edge is the loss per dollar wagered on the bets\n"
           "# decided, commissions counted as loss, beside the kinds' exact edges weighted by the money\n"
           "# wagered on each.\n";
}

// Every run becomes one object with the same keys. Odds use the word form rather than the text
// form used for people, and house_edge nests its bounds.
void printRunsJson(std::ostream& out, const std::vector<StrategyRun>& runs, double bankroll) {
    nlohmann::json all = nlohmann::json::array();
    for (const StrategyRun& run : runs) {
        const SessionsReport& r = run.report;
        all.push_back({{"strategy", run.strategy.name},
                       {"source", run.source},
                       {"table", std::string(tableTitle(run.strategy.table))},
                       {"odds", std::string(oddsMultipleWord(run.strategy.odds))},
                       {"unit", run.strategy.unitDollars},
                       {"bankroll", bankroll},
                       {"sessions", r.sessions},
                       {"win_goal", shareJson(r.winGoal)},
                       {"loss_limit", shareJson(r.lossLimit)},
                       {"on_time", shareJson(r.onTime)},
                       {"mean", r.mean},
                       {"sd", r.standardDeviation},
                       {"median", r.median},
                       {"p5", r.percentiles[0]},
                       {"p25", r.percentiles[1]},
                       {"p75", r.percentiles[2]},
                       {"p95", r.percentiles[3]},
                       {"mean_rolls", r.meanRolls},
                       {"wagered", r.wagered},
                       {"house_edge", {{"realised", r.realisedEdge}, {"low", r.realisedLow}, {"high", r.realisedHigh}}},
                       {"expected_edge", r.expectedEdge}});
    }
    // dump(2) indents each level by two spaces.
    out << all.dump(2) << '\n';
}

void printRunsCsv(std::ostream& out, const std::vector<StrategyRun>& runs, double bankroll) {
    // There are 28 columns; the writes below must keep this order: six fields, three shares of
    // three, nine money and roll figures, and four edges. Unlike JSON, there is no source column.
    out << "strategy,table,odds,unit,bankroll,sessions,win_goal,win_goal_low,win_goal_high,loss_limit,loss_limit_low,"
           "loss_limit_high,on_time,on_time_low,on_time_high,mean,sd,median,p5,p25,p75,p95,mean_rolls,wagered,"
           "house_edge,house_edge_low,house_edge_high,expected_edge\n";
    for (const StrategyRun& run : runs) {
        const SessionsReport& r = run.report;
        // A name is quoted, its own quotes doubled, so a comma in it stays in its field.
        std::string name = "\"";
        // A name written as He said "hi" becomes "He said ""hi""".
        for (char c : run.strategy.name) name += c == '"' ? std::string("\"\"") : std::string(1, c);
        name += '"';
        out << name << ',' << tableTitle(run.strategy.table) << ',' << oddsMultipleWord(run.strategy.odds) << ','
            << run.strategy.unitDollars << ',' << figure("%.2f", bankroll) << ',' << r.sessions;
        // Shares and edges are written with six decimals and money figures with four.
        for (const Share* s : {&r.winGoal, &r.lossLimit, &r.onTime})
            out << ',' << figure("%.6f", s->value) << ',' << figure("%.6f", s->low) << ',' << figure("%.6f", s->high);
        for (double v : {r.mean, r.standardDeviation, r.median, r.percentiles[0], r.percentiles[1], r.percentiles[2],
                         r.percentiles[3], r.meanRolls, r.wagered})
            out << ',' << figure("%.4f", v);
        for (double v : {r.realisedEdge, r.realisedLow, r.realisedHigh, r.expectedEdge}) out << ',' << figure("%.6f", v);
        out << '\n';
    }
}

}  // namespace rollwell::sim
