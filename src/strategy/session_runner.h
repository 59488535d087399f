#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "strategy/session.h"

namespace rollwell {

class RecordedDice;

// The seed of session i of a run seeded `seed`: a session draws the same
// dice whichever thread plays it and however many there are.
std::uint64_t sessionSeed(std::uint64_t seed, long session);

// How far a run has got, read by whoever shows its progress while it runs.
struct RunProgress {
    std::atomic<long> sessions{0};
    std::atomic<long> rolls{0};
};

// Plays `sessions` sessions of the strategy from `bankroll`, split over
// `jobs` threads; session i's dice and chance come from sessionSeed(seed, i),
// so the results, in session order, are the same for any number of jobs.
std::vector<SessionResult> runSessions(const Strategy& strategy, Money bankroll, long sessions, std::uint64_t seed,
                                       int jobs, RunProgress& progress);

// Plays sessions one after the other over recorded dice, each from where the
// last ended, until the rolls run out or `mostSessions` (0: no limit) are
// played; a session the rolls run out in ends on time. The strategy's own
// chance comes from `seed`.
std::vector<SessionResult> runRecordedSessions(const Strategy& strategy, Money bankroll, RecordedDice& dice,
                                               std::uint64_t seed, long mostSessions);

}  // namespace rollwell
