#pragma once

#include <array>
#include <string>

namespace rollwell {

// Result-line labels that carry a box number, by number index.
struct NumberLabels {
    using Row = std::array<std::string, 6>;
    Row betOn;        // "Bet on 4 ---- $"
    Row noWin;        // "NO 4 - $"
    Row dontOn;       // "Don't on 4 - $"
    Row rightOdds;    // "Right Odds on 4 - $"
    Row freeOddsOnNo; // "Free Odds on NO 4 - $"
    Row placeWin;     // "Place the 4 ---- $"
    Row placeLoss;    // "Place the 4 - $"
    Row buy;          // "Buy the 4 - $"
    Row layWin;       // "Lay the No 4 - $"
    Row layLoss;      // "Lay (No 4) - $"
};

const NumberLabels& numberLabels();

}  // namespace rollwell
