/*
 * Runs many sessions of one strategy, either split over threads or one after another over recorded
 * dice. Session i's random sources come from sessionSeed(seed, i), and its result goes into slot i
 * of a vector sized in advance. So threads share only the strategy and the atomic progress
 * counters, and the results come out in session order.
 */
#include "strategy/session_runner.h"

#include <algorithm>
#include <thread>

#include "engine/random_source.h"
#include "history/recorded_dice_source.h"
#include "strategy/strategy_session.h"

namespace rollwell {

namespace {

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
constexpr std::uint64_t mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The strategy's own chance (the computer players' draw) apart from the dice.
constexpr std::uint64_t chanceStream = 0x5bd1e9955bd1e995ULL;

void playShare(const Strategy& strategy, Money bankroll, std::uint64_t seed, long first, long step,
               std::vector<SessionResult>& results, RunProgress& progress) {
    for (long i = first; i < static_cast<long>(results.size()); i += step) {
        // Dice and chance share the session seed; the xor with chanceStream keeps the two draws
        // from being the same stream.
        const std::uint64_t s = sessionSeed(seed, i);
        SeededRandom diceRandom(s);
        SeededRandom chance(s ^ chanceStream);
        RandomDice dice(diceRandom);
        SessionResult& r = results[static_cast<std::size_t>(i)];
        r = playSession(strategy, bankroll, dice, chance);
        // Relaxed order is enough because the counters are only read for display and nothing else
        // is ordered by them.
        progress.rolls.fetch_add(r.rolls, std::memory_order_relaxed);
        progress.sessions.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace

std::uint64_t sessionSeed(std::uint64_t seed, long session) {
    // The run seed is mixed before the index is folded in, then mixed again, so sessions i and i+1
    // get unrelated seeds.
    return mixed(mixed(seed) ^ static_cast<std::uint64_t>(session));
}

std::vector<SessionResult> runSessions(const Strategy& strategy, Money bankroll, long sessions, std::uint64_t seed,
                                       int jobs, RunProgress& progress) {
    // A count of zero or less gives an empty result vector.
    std::vector<SessionResult> results(static_cast<std::size_t>(std::max(0L, sessions)));
    // jobs is clamped to the range 1 to sessions: 8 jobs over 3 sessions gives 3 threads, and 0
    // sessions gives 1.
    const int threads = static_cast<int>(std::clamp<long>(jobs, 1, std::max(1L, sessions)));
    std::vector<std::jthread> workers;
    // Sessions are dealt round the threads in turn, so long and short ones mix.
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(
            [&, t] { playShare(strategy, bankroll, seed, t, threads, results, progress); });
    // The calling thread plays share 0 itself, so one job starts no extra thread.
    playShare(strategy, bankroll, seed, 0, threads, results, progress);
    // Destroying each jthread joins it.
    workers.clear(); // every share is in before the results leave
    return results;
}

std::vector<SessionResult> runRecordedSessions(const Strategy& strategy, Money bankroll, RecordedDice& dice,
                                               std::uint64_t seed, long mostSessions) {
    std::vector<SessionResult> results;
    // A limit of 0 or less means sessions go on until the recorded rolls run out.
    for (long i = 0; !dice.exhausted() && (mostSessions <= 0 || i < mostSessions); ++i) {
        // Chance is seeded as in runSessions; the dice come from the recording, not from a seed.
        SeededRandom chance(sessionSeed(seed, i) ^ chanceStream);
        StrategySession session(strategy, bankroll, chance);
        // The loop ends when the rolls run out, when bet() refuses, or when roll() reports the
        // session over. The next session starts at the next unread roll.
        while (!dice.exhausted() && session.bet() && session.roll(dice.nextDice())) {
        }
        results.push_back(session.result());
    }
    return results;
}

}  // namespace rollwell
