// The simulator's long run against the exact edges of its report rows.
#include "sim/reported_edges.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/simulated_game.h"

namespace rollwell::sim {
namespace {

TEST(ReportedEdges, AMillionSimulatedRollsLieWithinFourStandardErrors) {
    const std::array<Fraction, kindCount> edges = reportedEdges(rollwellTable());
    SimulatedGame game(7);
    game.leaveUnread();
    for (int n = 0; n < 1'000'000; ++n) game.playRoll();
    for (int k = 0; k < kindCount; ++k) {
        const double se = game.ledger().standardError(k);
        ASSERT_TRUE(std::isfinite(se) && se > 0) << kindName(k);
        EXPECT_NEAR(game.ledger().edge(k), edges[k].toDouble(), 4 * se) << kindName(k);
    }
}

}  // namespace
}  // namespace rollwell::sim
