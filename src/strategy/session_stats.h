#pragma once

#include <array>
#include <span>

#include "edges/fraction.h"
#include "engine/bet_catalogue.h"
#include "strategy/session.h"

namespace rollwell {

// A share of the sessions with its 95 % interval (Wilson's, which stays
// inside 0 to 1 and is sound for shares near either end).
struct Share {
    double value = 0;
    double low = 0;
    double high = 0;
};
Share shareOf(long count, long total);

// What a strategy did over its sessions.
struct SessionsReport {
    long sessions = 0;
    Share winGoal;     // reached the win goal
    Share lossLimit;   // hit the loss limit or ran out of money
    Share onTime;      // played its rolls or shooters
    // The result of a session in dollars: mean, standard deviation, median
    // and the 5th, 25th, 75th and 95th percentiles.
    double mean = 0;
    double standardDeviation = 0;
    double median = 0;
    std::array<double, 4> percentiles{}; // 5, 25, 75, 95
    double meanRolls = 0;
    double wagered = 0;                  // dollars staked on the bets decided, all sessions
    // The house's share of the money wagered, as the sessions played it, with
    // its 95 % interval; and as the exact edges of the kinds wagered on make it.
    double realisedEdge = 0;
    double realisedLow = 0;
    double realisedHigh = 0;
    double expectedEdge = 0;
};

// Each kind's exact house edge under the table's rules, by BetKind.
using KindEdges = std::array<Fraction, betKindCount>;

SessionsReport summarise(std::span<const SessionResult> sessions, const KindEdges& edges);

}  // namespace rollwell
