#include "bets/bet_info.h"

#include <gtest/gtest.h>

#include "bets/bet_families.h"

namespace rollwell {
namespace {

TEST(BetInfo, TrueOddsAndHouseEdgeByPanelRowAndGameOdds) {
    struct Case {
        int family;
        int row;
        int oddsMultiple;
        const char* trueOdds;
        const char* edge;
    };
    const Case cases[] = {
        {family::place, 2, 1, "6 - 5", "1.52%"},
        {family::place, 0, 1, "2 - 1", "6.67%"},
        {family::place, 4, 1, "3 - 2", "4.00%"},
        {family::place, 5, 2, "2 - 1", "6.67%"},
        {family::buy, 3, 1, "", "5.00%"},
        {family::layNo, 0, 2, "", "5.00%"},
        {family::rightOdds, 1, 1, "", ".80%"},
        {family::rightOdds, 1, 2, "", ".60%"},
        {family::freeOddsOnNo, 5, 1, "", "0.80%"},
        {family::freeOddsOnNo, 5, 2, "", "0.60%"},
        {family::proposition, 0, 1, "5 - 1", "16.67%"},
        {family::proposition, 1, 1, "8 - 1", "11.1%"},
        {family::proposition, 2, 1, "17 - 1", "11.1%"},
        {family::proposition, 3, 1, "Varies", "11.1%"},
        {family::proposition, 4, 1, "8 - 1", "11.1%"},
        {family::proposition, 5, 1, "10 - 1", "9.09%"},
        {family::proposition, 6, 1, "10 - 1", "9.09%"},
        {family::proposition, 7, 1, "8 - 1", "11.1%"},
        {family::proposition, 8, 1, "35 - 1", "13.9%"},
        {family::proposition, 9, 1, "17 - 1", "11.1%"},
        {family::proposition, 10, 1, "35 - 1", "13.9%"},
        {family::passCome, 0, 1, "", "1.41%"},
        {family::dontPassCome, 0, 2, "", "1.41%"},
        {family::bigSixEight, 1, 1, "6 - 5", "9.09%"},
        {family::field, 0, 1, "", "5.55%"},
        {family::place, 6, 1, "", ""},
        {11, 0, 1, "", ""},
    };
    for (const Case& c : cases) {
        const BetInfo info = betInfo(c.family, c.row, c.oddsMultiple);
        EXPECT_EQ(info.trueOdds, c.trueOdds) << c.family << "/" << c.row;
        EXPECT_EQ(info.houseEdge, c.edge) << c.family << "/" << c.row << " at " << c.oddsMultiple << "x";
    }
    EXPECT_EQ(freeOddsEdge(1), ".80%");
    EXPECT_EQ(freeOddsEdge(2), ".60%");
}

}  // namespace
}  // namespace rollwell
