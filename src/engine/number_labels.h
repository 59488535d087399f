/*
 * Holds the result-line labels that name a box number as one constant table, each row indexed by
 * number index 0..5 for 4, 5, 6, 8, 9 and 10, so settlement picks a label by its row and the bet's
 * number index.
 */
#pragma once

#include <array>
#include <string_view>

namespace rollwell {

// Result-line labels that carry a box number, by number index. Constant, so
// a decided bet's label costs a load.
struct NumberLabels {
    using Row = std::array<std::string_view, 6>;
    Row betOn;
    Row noWin;
    Row dontOn;
    Row rightOdds;
    Row oddsReturned;
    Row freeOddsOnNo;
    // placeWin and placeLoss differ only in the dashes before the dollar sign, while layWin and
    // layLoss word the number differently.
    Row placeWin;
    Row placeLoss;
    Row buy;
    Row layWin;
    Row layLoss;
};

// The table is initialised in field order, so a new row must go in the same position as its field;
// every label ends in "$" so the amount written after it follows directly.
inline constexpr NumberLabels numberLabels{
    {"Bet on 4 ---- $", "Bet on 5 ---- $", "Bet on 6 ---- $", "Bet on 8 ---- $", "Bet on 9 ---- $",
     "Bet on 10 ---- $"},
    {"NO 4 - $", "NO 5 - $", "NO 6 - $", "NO 8 - $", "NO 9 - $", "NO 10 - $"},
    {"Don't on 4 - $", "Don't on 5 - $", "Don't on 6 - $", "Don't on 8 - $", "Don't on 9 - $", "Don't on 10 - $"},
    {"Right Odds on 4 - $", "Right Odds on 5 - $", "Right Odds on 6 - $", "Right Odds on 8 - $",
     "Right Odds on 9 - $", "Right Odds on 10 - $"},
    {"Odds on 4 returned - $", "Odds on 5 returned - $", "Odds on 6 returned - $", "Odds on 8 returned - $",
     "Odds on 9 returned - $", "Odds on 10 returned - $"},
    {"Free Odds on NO 4 - $", "Free Odds on NO 5 - $", "Free Odds on NO 6 - $", "Free Odds on NO 8 - $",
     "Free Odds on NO 9 - $", "Free Odds on NO 10 - $"},
    {"Place the 4 ---- $", "Place the 5 ---- $", "Place the 6 ---- $", "Place the 8 ---- $", "Place the 9 ---- $",
     "Place the 10 ---- $"},
    {"Place the 4 - $", "Place the 5 - $", "Place the 6 - $", "Place the 8 - $", "Place the 9 - $",
     "Place the 10 - $"},
    {"Buy the 4 - $", "Buy the 5 - $", "Buy the 6 - $", "Buy the 8 - $", "Buy the 9 - $", "Buy the 10 - $"},
    {"Lay the No 4 - $", "Lay the No 5 - $", "Lay the No 6 - $", "Lay the No 8 - $", "Lay the No 9 - $",
     "Lay the No 10 - $"},
    {"Lay (No 4) - $", "Lay (No 5) - $", "Lay (No 6) - $", "Lay (No 8) - $", "Lay (No 9) - $", "Lay (No 10) - $"},
};

}  // namespace rollwell
