// The figures a strategy run reports, worked out by hand on small sets.
#include "strategy/session_stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace rollwell {
namespace {

SessionResult session(SessionEnd end, int result, long rolls, BetKind kind, int wagered, int net) {
    SessionResult s;
    s.end = end;
    s.result = Money::dollars(result);
    s.rolls = rolls;
    s.wagered[static_cast<std::size_t>(kind)] = Money::dollars(wagered);
    s.net[static_cast<std::size_t>(kind)] = Money::dollars(net);
    return s;
}

// Wilson's interval: 0 of 10 is still 0 to 0.278, 5 of 10 is 0.237 to 0.763,
// and 3622 of 10000 is 0.3622 within 0.0094.
TEST(SessionStats, SharesCarryWilsonsInterval) {
    struct Case {
        long count;
        long total;
        double low;
        double high;
    };
    const Case cases[] = {{0, 10, 0.0, 0.2775}, {5, 10, 0.2366, 0.7634}, {10, 10, 0.7225, 1.0},
                          {3622, 10000, 0.3528, 0.3717}};
    for (const Case& c : cases) {
        const Share s = shareOf(c.count, c.total);
        EXPECT_DOUBLE_EQ(s.value, static_cast<double>(c.count) / static_cast<double>(c.total));
        EXPECT_NEAR(s.low, c.low, 5e-4) << c.count << "/" << c.total;
        EXPECT_NEAR(s.high, c.high, 5e-4) << c.count << "/" << c.total;
    }
    EXPECT_EQ(shareOf(0, 0).value, 0);
}

// Four sessions: the ends counted, the results' spread and percentiles, the
// realised edge from the money wagered and the expected one from each kind's
// exact edge weighted by what was wagered on it.
TEST(SessionStats, SummariseCountsEndsSpreadAndEdges) {
    const std::vector<SessionResult> sessions{
        session(SessionEnd::winGoal, 100, 10, BetKind::pass, 1000, 100),
        session(SessionEnd::lossLimit, -150, 30, BetKind::pass, 1000, -150),
        session(SessionEnd::broke, -200, 20, BetKind::field, 2000, -200),
        session(SessionEnd::onTime, -30, 40, BetKind::field, 1000, -30),
    };
    KindEdges edges{};
    edges[static_cast<std::size_t>(BetKind::pass)] = Fraction(7, 495);
    edges[static_cast<std::size_t>(BetKind::field)] = Fraction(1, 18);
    const SessionsReport r = summarise(sessions, edges);

    EXPECT_EQ(r.sessions, 4);
    EXPECT_DOUBLE_EQ(r.winGoal.value, 0.25);
    EXPECT_DOUBLE_EQ(r.lossLimit.value, 0.5); // running out of money counts as the limit
    EXPECT_DOUBLE_EQ(r.onTime.value, 0.25);
    EXPECT_DOUBLE_EQ(r.meanRolls, 25);
    EXPECT_DOUBLE_EQ(r.mean, -70);
    // Squares about -70: 28900 + 6400 + 16900 + 1600 = 53800, over 3.
    EXPECT_NEAR(r.standardDeviation, 133.915, 1e-3);
    EXPECT_DOUBLE_EQ(r.median, -90);
    // Sorted -200, -150, -30, 100: the 5th percentile is 0.15 of the way from -200 to -150.
    EXPECT_DOUBLE_EQ(r.percentiles[0], -192.5);
    EXPECT_DOUBLE_EQ(r.percentiles[3], 80.5);
    EXPECT_DOUBLE_EQ(r.wagered, 5000);
    EXPECT_DOUBLE_EQ(r.realisedEdge, 280.0 / 5000);
    EXPECT_LT(r.realisedLow, r.realisedEdge);
    EXPECT_GT(r.realisedHigh, r.realisedEdge);
    EXPECT_NEAR(r.expectedEdge, (2000 * 7.0 / 495 + 3000 / 18.0) / 5000, 1e-12);
}

TEST(SessionStats, NoSessionsReportNothing) {
    const SessionsReport r = summarise({}, KindEdges{});
    EXPECT_EQ(r.sessions, 0);
    EXPECT_EQ(r.wagered, 0);
}

}  // namespace
}  // namespace rollwell
