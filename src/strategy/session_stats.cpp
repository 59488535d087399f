/*
 * Turns a run's session results into a report. It gives the shares of sessions ending each way,
 * each with a Wilson interval, and the spread of session results as mean, sample standard
 * deviation, median and percentiles. It also gives two house edges: the realised one, net over
 * stakes, and the expected one, each kind's stake times its exact edge. The realised edge gets an
 * interval from how far each session's net strays from what that edge makes of its stakes.
 */
#include "strategy/session_stats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rollwell {

namespace {

constexpr double z95 = 1.959963984540054;

// The value below which a share q of the sorted values lie, between
// neighbours where it falls between two.
double percentile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // With 5 sorted values and q = 0.25, at = 1.0 and the result is sorted[1]. With 4 values and q
    // = 0.5, at = 1.5, halfway between sorted[1] and sorted[2].
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // Clamped so that q = 1 reads the last value rather than one past it.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

}  // namespace

Share shareOf(long count, long total) {
    // With no sessions, every field of the share is zero.
    if (total <= 0) return {};
    const double n = static_cast<double>(total);
    const double p = static_cast<double>(count) / n;
    const double z2 = z95 * z95;
    // Example: 0 of 10. p = 0 and z2 is about 3.84, so centre is about 0.139 and half is about
    // 0.139. The interval runs from 0 to about 0.278, not the empty 0 to 0.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

SessionsReport summarise(std::span<const SessionResult> sessions, const KindEdges& edges) {
    SessionsReport r;
    r.sessions = static_cast<long>(sessions.size());
    if (sessions.empty()) return r;
    const double n = static_cast<double>(sessions.size());

    long won = 0;
    long lost = 0;
    long onTime = 0;
    double rolls = 0;
    std::vector<double> results;
    results.reserve(sessions.size());
    std::vector<double> wageredBy(sessions.size());
    std::vector<double> netBy(sessions.size());
    double expectedLoss = 0;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const SessionResult& s = sessions[i];
        won += s.end == SessionEnd::winGoal;
        // Going broke counts as a loss with the loss limit.
        lost += s.end == SessionEnd::lossLimit || s.end == SessionEnd::broke;
        onTime += s.end == SessionEnd::onTime;
        rolls += static_cast<double>(s.rolls);
        results.push_back(s.result.toDouble());
        for (std::size_t k = 0; k < s.wagered.size(); ++k) {
            const double staked = s.wagered[k].toDouble();
            wageredBy[i] += staked;
            netBy[i] += s.net[k].toDouble();
            // The expected loss adds, over every kind, the money staked times that kind's exact
            // edge.
            expectedLoss += staked * edges[k].toDouble();
        }
    }
    r.winGoal = shareOf(won, r.sessions);
    r.lossLimit = shareOf(lost, r.sessions);
    r.onTime = shareOf(onTime, r.sessions);
    r.meanRolls = rolls / n;

    double sum = 0;
    for (double x : results) sum += x;
    r.mean = sum / n;
    double squares = 0;
    for (double x : results) squares += (x - r.mean) * (x - r.mean);
    // This is the sample deviation over n - 1; a single session gives 0.
    r.standardDeviation = sessions.size() > 1 ? std::sqrt(squares / (n - 1)) : 0;
    std::vector<double> sorted = results;
    std::ranges::sort(sorted);
    r.median = percentile(sorted, 0.5);
    r.percentiles = {percentile(sorted, 0.05), percentile(sorted, 0.25), percentile(sorted, 0.75),
                     percentile(sorted, 0.95)};

    double wagered = 0;
    double net = 0;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        wagered += wageredBy[i];
        net += netBy[i];
    }
    r.wagered = wagered;
    // With nothing staked, both edges and their interval stay 0.
    if (wagered <= 0) return r;
    // A player's net loss gives a positive edge: $1000 wagered with a net of -$14 gives 0.014.
    r.realisedEdge = -net / wagered;
    r.expectedEdge = expectedLoss / wagered;
    // The ratio's spread over sessions: each session's net less what the
    // overall edge makes of its stakes.
    double spread = 0;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        // Each session's residual under the ratio estimate: its net plus the overall edge times
        // its own stakes.
        const double d = netBy[i] + r.realisedEdge * wageredBy[i];
        spread += d * d;
    }
    const double meanWagered = wagered / n;
    // The residuals' variance over n - 1, divided by n and rooted, then scaled by the mean stake
    // per session, gives the ratio's standard error. It is 0 for a single session.
    const double se = sessions.size() > 1 ? std::sqrt(spread / (n - 1) / n) / meanWagered : 0;
    r.realisedLow = r.realisedEdge - z95 * se;
    r.realisedHigh = r.realisedEdge + z95 * se;
    return r;
}

}  // namespace rollwell
