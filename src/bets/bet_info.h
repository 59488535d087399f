#pragma once

#include <string_view>

namespace rollwell {

// The information line of a bet panel: the true odds of the bet under the
// pointer (empty where the panel shows none) and the house's edge.
struct BetInfo {
    std::string_view trueOdds;
    std::string_view houseEdge;
};

// By family, row and game odds; empty texts for no such bet.
BetInfo betInfo(int family, int row, int oddsMultiple);
// The edge of a line bet with free odds at these game odds.
std::string_view freeOddsEdge(int oddsMultiple);

}  // namespace rollwell
