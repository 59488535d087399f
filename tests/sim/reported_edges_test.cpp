// The simulator's long run against the exact edges of its report rows, on
// both tables.
#include "sim/reported_edges.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/simulated_game.h"

namespace rollwell::sim {
namespace {

// One table to test: a name for the test's label, the table's rules, and the odds multiple used by
// both the exact edges and the simulator.
struct TableCase {
    const char* name;
    TableRules rules;
    OddsMultiple odds;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class ReportedEdges : public testing::TestWithParam<TableCase> {};

TEST_P(ReportedEdges, AMillionSimulatedRollsLieWithinFourStandardErrors) {
    const TableCase& c = GetParam();
    // Worked out once for each table, before the million rolls they are judged against.
    const std::array<Fraction, kindCount> edges = reportedEdges(c.rules, c.odds);
    // Seed 7 fixes the dice, so the run comes out the same every time.
    SimulatedGame game(7, c.rules, c.odds);
    game.leaveUnread();
    for (int n = 0; n < 1'000'000; ++n) game.playRoll();
    for (int k = 0; k < kindCount; ++k) {
        const double se = game.ledger().standardError(k);
        // A zero or non-finite error would make the four-error band meaningless, so the test stops
        // there for that kind.
        ASSERT_TRUE(std::isfinite(se) && se > 0) << kindName(k);
        EXPECT_NEAR(game.ledger().edge(k), edges[k].toDouble(), 4 * se) << kindName(k);
    }
}

// Names each instance after its case, so the test names end in rollwell or casino.
INSTANTIATE_TEST_SUITE_P(Tables, ReportedEdges,
                         testing::Values(TableCase{"rollwell", rollwellTable(), OddsMultiple::x1},
                                         TableCase{"casino", casinoTable(), OddsMultiple::x345}),
                         [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// The casino table's exact edges, as a casino's layout and the textbooks state them.
TEST(CasinoEdges, AreTheTextbookFractions) {
    const std::array<Fraction, kindCount> edges = reportedEdges(casinoTable(), OddsMultiple::x345);
    struct Row {
        const char* kind;
        Fraction edge;
    };
    const Row rows[] = {
        {"pass", {7, 495}},      {"come", {7, 495}},     {"dontpass", {3, 220}}, {"dontcome", {3, 220}},
        {"odds", {0, 1}},        {"layodds", {0, 1}},    {"place4", {1, 15}},    {"place5", {1, 25}},
        {"place6", {1, 66}},     {"place8", {1, 66}},    {"place9", {1, 25}},    {"place10", {1, 15}},
        {"buy4", {1, 60}},       {"buy5", {1, 50}},      {"buy6", {1, 44}},      {"buy8", {1, 44}},
        {"buy9", {1, 50}},       {"buy10", {1, 60}},     {"lay4", {1, 60}},      {"lay5", {1, 50}},
        {"lay6", {1, 44}},       {"lay8", {1, 44}},      {"lay9", {1, 50}},      {"lay10", {1, 60}},
        {"any7", {1, 6}},        {"anycraps", {1, 9}},   {"yo", {1, 9}},         {"two", {5, 36}},
        {"three", {1, 9}},       {"twelve", {5, 36}},    {"hard4", {1, 9}},      {"hard6", {1, 11}},
        {"hard8", {1, 11}},      {"hard10", {1, 9}},     {"horn", {1, 8}},       {"big6", {1, 11}},
        {"big8", {1, 11}},       {"field", {1, 36}},
    };
    for (const Row& r : rows) {
        // Finds each row's kind by name; a name that no kind has stops the test at the assert
        // below.
        int k = 0;
        while (k < kindCount && kindName(k) != r.kind) ++k;
        ASSERT_LT(k, kindCount) << r.kind;
        // Fractions are compared exactly, and a mismatch prints the edge that was worked out.
        EXPECT_EQ(edges[k], r.edge) << r.kind << " is " << edges[k].text();
    }
}

}  // namespace
}  // namespace rollwell::sim
