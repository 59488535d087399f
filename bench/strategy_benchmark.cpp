// Rolls a second of strategies played by the strategy lab's bettor at the
// casino table, each with a bankroll no session of them exhausts.
// Run: build/bench/rollwell_strategy_bench
#include <benchmark/benchmark.h>

#include "engine/random_source.h"
#include "strategy/session.h"
#include "strategy/session_runner.h"

namespace rollwell {
namespace {

// Each strategy stops after this many rolls, through stop.rolls in atTheCasino.
constexpr long rollsPerSession = 200'000;

// Sets only the kind and the phase; every other field of the rule keeps its default.
BetRule betOf(BetKind kind, BetWhen::Phase phase = BetWhen::Phase::anyRoll) {
    BetRule rule;
    rule.kind = kind;
    rule.when.phase = phase;
    return rule;
}

// Starts from place4 and marks it as a number group; each number is turned into a flag by
// numberIndexOf, so {6, 8} sets the two flags for 6 and 8.
BetRule placeWhilePointOn(std::initializer_list<int> numbers) {
    BetRule rule = betOf(BetKind::place4, BetWhen::Phase::pointOn);
    rule.numberGroup = true;
    for (int n : numbers) rule.numbers.numbers[static_cast<std::size_t>(numberIndexOf(n))] = true;
    return rule;
}

Strategy atTheCasino(int unitDollars, std::vector<BetRule> bets) {
    Strategy s;
    s.table = TableKind::casino;
    s.unitDollars = unitDollars;
    s.bets = std::move(bets);
    s.stop.rolls = rollsPerSession;
    return s;
}

Strategy passAndPlaceSixEight(int unitDollars) {
    return atTheCasino(unitDollars, {betOf(BetKind::pass), placeWhilePointOn({6, 8})});
}

// Pass, place 5, 6 and 8 while a point is on, and the field while a point is on.
Strategy ironCross(int unitDollars) {
    return atTheCasino(unitDollars, {betOf(BetKind::pass), placeWhilePointOn({5, 6, 8}),
                                     betOf(BetKind::field, BetWhen::Phase::pointOn)});
}

Strategy passAndTwoComeBets(int unitDollars) {
    BetRule come = betOf(BetKind::come);
    come.when.mostComeBets = 1;
    return atTheCasino(unitDollars, {betOf(BetKind::pass), come});
}

// One generator serves every iteration, so later sessions continue its stream rather than
// repeating the first session.
void sessionRolls(benchmark::State& bench, const Strategy& strategy) {
    SeededRandom random(20261213);
    RandomDice dice(random);
    long rolls = 0;
    for (auto _ : bench) {
        const SessionResult r = playSession(strategy, Money::dollars(1'000'000'000), dice, random);
        // Adds the rolls each session reports rather than assuming rollsPerSession, so the rate
        // counts the rolls actually played.
        rolls += r.rolls;
        benchmark::DoNotOptimize(r.result);
    }
    bench.counters["rolls_per_second"] = benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
}

// Each strategy is built once when the benchmark is registered, and the same strategy is replayed
// in every iteration.
BENCHMARK_CAPTURE(sessionRolls, passAndPlaceSixEightAt5, passAndPlaceSixEight(5))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sessionRolls, passAndPlaceSixEightAt10, passAndPlaceSixEight(10))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sessionRolls, ironCrossAt5, ironCross(5))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sessionRolls, ironCrossAt10, ironCross(10))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sessionRolls, passAndTwoComeBetsAt5, passAndTwoComeBets(5))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sessionRolls, passAndTwoComeBetsAt10, passAndTwoComeBets(10))->Unit(benchmark::kMillisecond);

// The reference table: the six strategies above, each played over two
// sessions dealt round `jobs` threads as `rollwell-sim run` deals them; the
// rate is of the wall clock, so two cores show what the threads gain.
void referenceTable(benchmark::State& bench) {
    const Strategy strategies[] = {passAndPlaceSixEight(5), passAndPlaceSixEight(10), ironCross(5),
                                   ironCross(10),           passAndTwoComeBets(5),    passAndTwoComeBets(10)};
    // The thread count comes from the Arg values registered below, 1 or 2.
    const int jobs = static_cast<int>(bench.range(0));
    long rolls = 0;
    // The seed rises with every runSessions call, so each strategy in each iteration gets its own
    // seed.
    std::uint64_t seed = 1;
    for (auto _ : bench) {
        for (const Strategy& strategy : strategies) {
            RunProgress progress;
            const std::vector<SessionResult> results =
                runSessions(strategy, Money::dollars(1'000'000'000), 2, seed++, jobs, progress);
            // Read once runSessions has returned, so the atomic holds every roll of both sessions.
            rolls += progress.rolls.load();
            benchmark::DoNotOptimize(results.data());
        }
    }
    bench.counters["rolls_per_second"] = benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
}
// UseRealTime rates against the wall clock rather than CPU time, so a run with two threads and one
// with one thread can be compared.
BENCHMARK(referenceTable)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rollwell

BENCHMARK_MAIN();
