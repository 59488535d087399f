#include "bets/bet_info.h"

#include <array>

#include "bets/bet_families.h"

namespace rollwell {

namespace {

// By number index 4, 5, 6, 8, 9, 10.
constexpr std::array<BetInfo, 6> placeInfo{{
    {"2 - 1", "6.67%"},
    {"3 - 2", "4.00%"},
    {"6 - 5", "1.52%"},
    {"6 - 5", "1.52%"},
    {"3 - 2", "4.00%"},
    {"2 - 1", "6.67%"},
}};

// Any seven, any craps, yo, horn, hard 4, 6, 8, 10, two, three, twelve.
constexpr std::array<BetInfo, 11> propositionInfo{{
    {"5 - 1", "16.67%"},
    {"8 - 1", "11.1%"},
    {"17 - 1", "11.1%"},
    {"Varies", "11.1%"},
    {"8 - 1", "11.1%"},
    {"10 - 1", "9.09%"},
    {"10 - 1", "9.09%"},
    {"8 - 1", "11.1%"},
    {"35 - 1", "13.9%"},
    {"17 - 1", "11.1%"},
    {"35 - 1", "13.9%"},
}};

std::string_view layOddsEdge(int oddsMultiple) {
    return oddsMultiple > 1 ? "0.60%" : "0.80%";
}

}  // namespace

std::string_view freeOddsEdge(int oddsMultiple) {
    return oddsMultiple < 2 ? ".80%" : ".60%";
}

BetInfo betInfo(int f, int row, int oddsMultiple) {
    if (row < 0 || row >= familyRowCount(f)) return {};
    switch (f) {
        case family::passCome:
        case family::dontPassCome:
            return {"", "1.41%"};
        case family::rightOdds:
            return {"", freeOddsEdge(oddsMultiple)};
        case family::place:
            return placeInfo[row];
        case family::buy:
        case family::layNo:
            return {"", "5.00%"};
        case family::proposition:
            return propositionInfo[row];
        case family::bigSixEight:
            return {"6 - 5", "9.09%"};
        case family::field:
            return {"", "5.55%"};
        case family::freeOddsOnNo:
            return {"", layOddsEdge(oddsMultiple)};
        default:
            return {};
    }
}

}  // namespace rollwell
